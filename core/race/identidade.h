// What tells one file from another whatever path names it: the file system's own identity of the
// file (device and inode; on Windows, volume serial number and file index). Each platform has its
// own implementation file.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

struct SIdentidade_Arquivo {
    std::uint64_t volume = 0;
    std::uint64_t arquivo = 0;
    auto operator<=>(const SIdentidade_Arquivo&) const = default;
};

// The identity of the file the path leads to (links followed); none when it cannot be looked at.
std::optional<SIdentidade_Arquivo> Identidade_Arquivo(std::u16string_view caminho);
