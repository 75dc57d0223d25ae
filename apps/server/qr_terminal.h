// The QR code of an address drawn with text, for the terminal that starts the server.
#pragma once

#include <string>

// Lines of "█", "▀", "▄" and spaces (UTF-8), two rows of modules a line, with the quiet zone; empty
// where the build has no QR library (Windows: the TV page shows the code).
std::string Qr_Terminal(const std::string& texto);
