// gerador-relatorio-cli exportar --png: a picture beside every page, drawn by the web engine
// without a window.
#include "ajuda_teste.h"

#include <QImage>
#include <QProcess>

// Runs the built exporter and renderer as separate processes and judges them by what a caller
// sees: the exit code, the lines on standard output and the picture files. Each test waits for the
// process to end before reading these. Qt Test calls the private slots one after the other, and
// each uses temporary folders of its own.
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
        // Copied before the pictures are added, so paginas keeps only the pages for the loops
        // below.
        esperados = paginas;
        for (const QString& pagina : paginas) {
            // chopped(4) drops ".htm": duas_fases_Final.htm is paired with duas_fases_Final.png.
            esperados.append(pagina.chopped(4) + QStringLiteral(".png"));
        }
        QCOMPARE(QString::fromUtf8(exportador.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 esperados);
        // One page with this colour is enough; not every page has to show it.
        bool cor_da_fenda_1 = false;
        for (const QString& pagina : paginas) {
            const QString imagem = pagina.chopped(4) + QStringLiteral(".png");
            const QByteArray bytes = Ler(imagem);
            const SCabecalho_Png cabecalho = Cabecalho_Png(bytes);
            // In a PNG header colour type 2 is RGB without an alpha channel, here with 8 bits per
            // channel.
            QVERIFY2(cabecalho.tipo_cor == 2, qPrintable(imagem));
            QCOMPARE(cabecalho.profundidade, 8);
            // The width is the same for every page, 1133 - 156 = 977; the height is only held
            // above a minimum.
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
        renderizador.start(QStringLiteral(GR_RENDERIZADOR),
                           {pasta.filePath(QStringLiteral("nao_existe.htm")), imagem});
        QVERIFY(renderizador.waitForFinished(60000));
        QCOMPARE(renderizador.exitCode(), 1);
        // The text after the picture's path is not compared.
        QVERIFY(QString::fromUtf8(renderizador.readAllStandardOutput())
                    .startsWith(QStringLiteral("Erro: imagem não gravada: ") + imagem));
        QVERIFY(!QFile::exists(imagem));
    }

    // A page that never finishes (its script never returns) costs its own picture only: the
    // renderer gives up on it at its time limit and draws the next one.
    void pagina_que_nunca_termina() {
        QTemporaryDir pasta;
        const QString pagina = QStringLiteral("<html><body><p>Página</p></body></html>");
        const QString trava =
            QStringLiteral("<html><body><p>Nunca</p><script>while (true) {}</script></body></html>");
        QStringList argumentos{QStringLiteral("--limite"), QStringLiteral("2")};
        QStringList imagens;
        // The stuck page stands between two good ones, so the last picture shows that the renderer
        // goes on after giving up.
        for (const auto& [nome, conteudo] :
             {std::pair{QStringLiteral("antes"), pagina}, std::pair{QStringLiteral("trava"), trava},
              std::pair{QStringLiteral("depois"), pagina}}) {
            QFile arquivo(pasta.filePath(nome + QStringLiteral(".htm")));
            QVERIFY(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(conteudo.toLatin1());
            // Closing flushes the page to disk before the renderer, another process, reads it.
            arquivo.close();
            imagens.append(pasta.filePath(nome + QStringLiteral(".png")));
            argumentos << arquivo.fileName() << imagens.last();
        }
        QProcess renderizador;
        renderizador.start(QStringLiteral(GR_RENDERIZADOR), argumentos);
        QVERIFY(renderizador.waitForFinished(60000));
        // One failed picture makes the exit code 1 although the other two were written.
        QCOMPARE(renderizador.exitCode(), 1);
        const QStringList linhas =
            QString::fromUtf8(renderizador.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // A failed QCOMPARE leaves the test here, so linhas[0] to linhas[2] are read only when
        // they exist.
        QCOMPARE(linhas.size(), 3);
        QCOMPARE(linhas[0], QStringLiteral("Imagem gravada: ") + imagens[0]);
        QVERIFY2(linhas[1].startsWith(QStringLiteral("Erro: imagem não gravada: ") + imagens[1] +
                                      QStringLiteral(": ")),
                 qPrintable(linhas[1]));
        QCOMPARE(linhas[2], QStringLiteral("Imagem gravada: ") + imagens[2]);
        QCOMPARE(Cabecalho_Png(Ler(imagens[2])).tipo_cor, 2);
        // The failed page must leave no picture file behind, not even a partial one.
        QVERIFY(!QFile::exists(imagens[1]));
    }
};

// Q_OBJECT in a .cpp needs the moc output included after the class, as done below.
GR_TESTE_MAIN(Teste_Exportar_Png)
#include "exportar_png_test.moc"
