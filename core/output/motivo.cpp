/*
 * Turns an error code into the text shown to the user in two steps: the code is classed as a
 * Falha_Comum, and the class gives the sentence. Codes without a class fall back to the system's
 * or the library's own text. Motivo_Do_Sistema is the entry for either category and chooses the
 * table by it, since the same number can mean different failures in each.
 */
#include "output/motivo.h"

#include <cerrno>

// Outra gives an empty text, so callers test for it first and supply their own wording.
std::string Texto_Falha(Falha_Comum falha) {
    switch (falha) {
    case Falha_Comum::Nao_Encontrado:
        return "arquivo ou pasta não encontrado";
    case Falha_Comum::Sem_Permissao:
        return "permissão negada";
    case Falha_Comum::Sem_Espaco:
        return "não há espaço no disco";
    case Falha_Comum::Nome_Longo:
        return "nome longo demais";
    case Falha_Comum::Somente_Leitura:
        return "o disco ou a pasta é somente leitura";
    case Falha_Comum::Nao_E_Pasta:
        return "não é uma pasta";
    case Falha_Comum::E_Pasta:
        return "é uma pasta";
    case Falha_Comum::Ja_Existe:
        return "já existe";
    case Falha_Comum::Ocupado:
        return "em uso por outro programa";
    case Falha_Comum::Grande_Demais:
        return "arquivo grande demais";
    case Falha_Comum::Pasta_Nao_Vazia:
        return "a pasta não está vazia";
    case Falha_Comum::Nome_Invalido:
        return "nome inválido";
    case Falha_Comum::Entrada_Saida:
        return "erro de leitura ou gravação no disco";
    // Listed by name instead of a default label, which lets a compiler warn when a new enumerator
    // has no text.
    case Falha_Comum::Outra:
        break;
    }
    return {};
}

Falha_Comum Falha_Do_Errno(int codigo) {
    // The std::errc enumerators have the errno values, so the cast allows portable names in the
    // cases; an unknown number lands in the default.
    switch (static_cast<std::errc>(codigo)) {
    case std::errc::no_such_file_or_directory:
        return Falha_Comum::Nao_Encontrado;
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
        return Falha_Comum::Sem_Permissao;
    case std::errc::no_space_on_device:
        return Falha_Comum::Sem_Espaco;
    case std::errc::filename_too_long:
        return Falha_Comum::Nome_Longo;
    case std::errc::read_only_file_system:
        return Falha_Comum::Somente_Leitura;
    case std::errc::not_a_directory:
        return Falha_Comum::Nao_E_Pasta;
    case std::errc::is_a_directory:
        return Falha_Comum::E_Pasta;
    case std::errc::file_exists:
        return Falha_Comum::Ja_Existe;
    case std::errc::device_or_resource_busy:
    case std::errc::text_file_busy:
        return Falha_Comum::Ocupado;
    case std::errc::file_too_large:
        return Falha_Comum::Grande_Demais;
    case std::errc::directory_not_empty:
        return Falha_Comum::Pasta_Nao_Vazia;
    case std::errc::io_error:
        return Falha_Comum::Entrada_Saida;
    default:
        return Falha_Comum::Outra;
    }
}

std::string Motivo_Do_Codigo(int codigo) {
    const Falha_Comum falha = Falha_Do_Sistema(codigo);
    if (falha != Falha_Comum::Outra) {
        return Texto_Falha(falha);
    }
    // An unclassed code 1234 whose system text is "X" reads "erro 1234 do sistema (X)".
    return "erro " + std::to_string(codigo) + " do sistema (" + Texto_Do_Sistema(codigo) + ")";
}

std::string Motivo_Do_Sistema(const std::error_code& codigo) {
    if (codigo.category() == std::system_category()) {
        return Motivo_Do_Codigo(codigo.value());
    }
    if (codigo.category() == std::generic_category()) {
        const Falha_Comum falha = Falha_Do_Errno(codigo.value());
        if (falha != Falha_Comum::Outra) {
            return Texto_Falha(falha);
        }
    }
    // Reached by generic codes classed as Outra and by codes of other categories, whose numbers
    // neither table can interpret.
    return codigo.message();
}
