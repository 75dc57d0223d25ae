// gerador-relatorio-cli exportar --png: a picture beside every page, drawn by the web engine
// without a window.
#include "ajuda_teste.h"

#include <QImage>
#include <QProcess>

class Teste_Exportar_Png : public QObject {
    Q_OBJECT

private slots:
    void imagens_ao_lado_das_paginas() {
        QTemporaryDir dados;
        QTemporaryDir saida;
        Copiar_Dados(dados);
        QProcess exportador;
        exportador.start(QStringLiteral(GR_EXPORTADOR),
                         {QStringLiteral("exportar"),
                          QDir(dados.path()).filePath(QStringLiteral("duas_fases.ini")),
                          QStringLiteral("--saida"), saida.path(), QStringLiteral("--png")});
        QVERIFY(exportador.waitForFinished(90000));
        QCOMPARE(exportador.exitCode(), 0);
        // The pages in the buttons' order, then the picture of each, in the same order.
        const QStringList palavras = {"Geral(Finais)", "Final",  "Final B", "Geral(Semis)",
                                      "Semi A",        "Semi B", "Tomada"};
        QStringList paginas, esperados;
        for (const QString& palavra : palavras) {
            paginas.append(QDir(saida.path()).filePath(QStringLiteral("duas_fases_%1.htm").arg(palavra)));
        }
        esperados = paginas;
        for (const QString& pagina : paginas) {
            esperados.append(pagina.chopped(4) + QStringLiteral(".png"));
        }
        QCOMPARE(QString::fromUtf8(exportador.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 esperados);
        bool cor_da_fenda_1 = false;
        for (const QString& pagina : paginas) {
            const QString imagem = pagina.chopped(4) + QStringLiteral(".png");
            const QByteArray bytes = Ler(imagem);
            const SCabecalho_Png cabecalho = Cabecalho_Png(bytes);
            QVERIFY2(cabecalho.tipo_cor == 2, qPrintable(imagem));
            QCOMPARE(cabecalho.profundidade, 8);
            QCOMPARE(cabecalho.largura, 1133 - 156);
            QVERIFY(cabecalho.altura > 18);
            cor_da_fenda_1 = cor_da_fenda_1 || Tem_Cor(QImage::fromData(bytes), qRgb(0xFF, 0x30, 0x30));
        }
        QVERIFY(cor_da_fenda_1);
    }

    void renderizador_ausente_ou_pagina_ilegivel() {
        QTemporaryDir pasta;
        QProcess renderizador;
        const QString imagem = pasta.filePath(QStringLiteral("x.png"));
        renderizador.start(
            QString::fromLocal8Bit(GR_EXPORTADOR)
                .replace(QStringLiteral("gerador-relatorio-cli"), QStringLiteral("gerador-relatorio-png")),
            {pasta.filePath(QStringLiteral("nao_existe.htm")), imagem});
        QVERIFY(renderizador.waitForFinished(60000));
        QCOMPARE(renderizador.exitCode(), 1);
        QVERIFY(QString::fromUtf8(renderizador.readAllStandardOutput())
                    .startsWith(QStringLiteral("Erro: imagem não gravada: ") + imagem));
        QVERIFY(!QFile::exists(imagem));
    }
};

GR_TESTE_MAIN(Teste_Exportar_Png)
#include "exportar_png_test.moc"
