// The window on a race file the test writes heat by heat, and the page the core makes of that file
// apart from the window: what the window should be showing.
#pragma once

#include "ajuda_teste.h"

#include "output/publicar.h"
#include "race/carga.h"
#include "tests/pasta_teste.h"
#include "tests/versao_teste.h"

#include <filesystem>

// 4 lanes, two semi-finals of 12 pilots (12 heats each, pages taller than the window) and a final
// of 4: 28 heats in all, heats 1 to 12 the first semi-final's.
inline QByteArray Versao_Do_Evento(int baterias) {
    return QByteArray::fromStdString(Versao(24, baterias));
}

inline void Gravar(const QString& arquivo, const QByteArray& bytes) {
    Gravar(std::filesystem::path(arquivo.toStdU16String()), bytes.toStdString());
}

// As an editor saves: in place, or a new file renamed over the old one.
inline void Salvar(const QString& arquivo, const QByteArray& bytes, bool por_renomeacao = false) {
    Salvar(std::filesystem::path(arquivo.toStdU16String()), bytes.toStdString(), por_renomeacao);
}

// Asked of the page: the engine's copy of the position may still be 0 on a busy machine.
inline int Rolagem(QWebEngineView& vista) {
    return static_cast<int>(Rolagem_Da_Pagina(vista, LIMITE_ESPERA_MS).y());
}

struct Base_Evento_Seguido : Base_Janela {
    QString Corrida() const { return Dado(QStringLiteral("evento.ini")); }

    // The bytes the core writes for the window's view and the options its boxes show, from the file
    // (the followed one unless told) as it is now.
    QByteArray Pagina_Do_Arquivo(const QString& arquivo = QString()) {
        SModelo modelo;
        const QString caminho = arquivo.isEmpty() ? Corrida() : arquivo;
        if (Carregar_Corrida(modelo, caminho.toStdU16String()).estado != SCarga::Estado::Carregado) {
            return "(não carrega)";
        }
        const QString destino = temp.filePath(QStringLiteral("esperada.htm"));
        Gerar_Visao_Em(modelo, janela->Modelo.Visao_Atual, false, Opcoes_Das_Caixas(*janela),
                       destino.toStdString());
        return Ler(destino);
    }

    QByteArray Pagina_Na_Tela() const { return Ler(Pagina_Em_Exibicao()); }
};
