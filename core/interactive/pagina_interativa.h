// The one-file interactive report: the web edition's page (its template, interativa.html, made by
// the web build) with one event's bytes and file name written into it, so that it opens on the
// event's first view from anywhere, nothing fetched.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The template's slot for the event; it appears once, in the page's last JSON script element.
inline constexpr std::string_view MARCA_CORRIDA_EMBUTIDA = "{{CORRIDA_EMBUTIDA}}";

// The file name of a race file's interactive page: the name without its extension, then ".html".
std::u16string Nome_Pagina_Interativa(std::u16string_view nome_corrida);

// The template with the slot replaced by {"nome": <name>, "dados": <bytes in base64>}; the name is
// written so that no character of it can end the script element. Nothing when the template has
// no slot (not a template, or one already filled).
std::optional<std::string> Pagina_Interativa(std::string_view modelo, std::string_view bytes_corrida,
                                             std::u16string_view nome_corrida);

// Standard base64 (RFC 4648, with "=" padding).
std::string Base64(std::string_view bytes);
