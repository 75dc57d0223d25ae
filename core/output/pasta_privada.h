// Whether a folder is fit for files nobody else may plant or read. POSIX systems only (the
// temporary folder and the window's lock use it there); a Windows user's folders are private as
// they come.
#pragma once

#include <filesystem>
#include <system_error>

// True when the path is a folder itself (not a link to one), owned by this user and closed to
// everyone else. False otherwise, with `erro` set when the path could not be examined at all.
bool Pasta_Privada(const std::filesystem::path& pasta, std::error_code& erro);
