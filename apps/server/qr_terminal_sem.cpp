/*
 * Draws nothing: the result is empty for whatever address comes in.
 */
#include "server/qr_terminal.h"

std::string Qr_Terminal(const std::string&) {
    return {};
}
