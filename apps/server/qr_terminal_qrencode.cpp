/*
 * Encodes the text with libqrencode, in the smallest symbol that fits, and draws it with half
 * blocks. A text that cannot be encoded gives an empty result.
 */
#include "server/qr_terminal.h"

#include <qrencode.h>

#include <memory>

std::string Qr_Terminal(const std::string& texto) {
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
        QRcode_encodeString(texto.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1), &QRcode_free);
    if (!qr) {
        return {};
    }
    constexpr int margem = 2;
    const int lado = qr->width;
    // Dark modules are drawn as the terminal's background, so light text on dark reads right.
    const auto escuro = [&](int x, int y) {
        // Anything outside the symbol counts as light, which draws the margin and keeps the index
        // inside data.
        return x >= 0 && y >= 0 && x < lado && y < lado && (qr->data[y * lado + x] & 1) != 0;
    };
    std::string linhas;
    // With a side of 21, y runs from -2 to 22 and gives 13 lines; the lower half of the last is
    // row 23, outside and so light.
    for (int y = -margem; y < lado + margem; y += 2) {
        for (int x = -margem; x < lado + margem; ++x) {
            const bool cima = !escuro(x, y);
            const bool baixo = !escuro(x, y + 1);
            linhas += cima && baixo ? "█" : cima ? "▀" : baixo ? "▄" : " ";
        }
        linhas += '\n';
    }
    return linhas;
}
