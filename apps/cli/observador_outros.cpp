// Systems without file notifications that we use: a look at the file once a second.
#include "cli/observador.h"

std::unique_ptr<Observador> Criar_Observador(const std::filesystem::path& arquivo) {
    return Observador_Por_Consulta(arquivo, std::chrono::seconds(1));
}
