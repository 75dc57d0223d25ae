// gerador-relatorio-cli exportar --png / --pdf: a picture or an A4 document beside every page, drawn
// by the web engine without a window.
#include "ajuda_teste.h"
#include "caminhos_teste.h"

#include <QImage>
#include <QProcess>

#include <algorithm>
#include <filesystem>

namespace {

// Standard output of a poppler tool (pdfinfo, pdftotext) run on a file.
QString Poppler(const QString& programa, QStringList argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0) {
        return QStringLiteral("(%1 falhou: %2)")
            .arg(programa, QString::fromUtf8(processo.readAllStandardError()));
    }
    return QString::fromUtf8(processo.readAllStandardOutput());
}

int Folhas(const QString& pdf) {
    const QRegularExpressionMatch achado = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))"))
                                               .match(Poppler(QStringLiteral("pdfinfo"), {pdf}));
    return achado.hasMatch() ? achado.captured(1).toInt() : -1;
}

QString Texto_Da_Folha(const QString& pdf, int folha) {
    return Poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(folha), QStringLiteral("-l"),
                    QString::number(folha), pdf, QStringLiteral("-")});
}

// Rows of the picture holding anything but white, from `inicio` to `fim`.
int Linhas_Com_Tinta(const QImage& imagem, int inicio, int fim) {
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    int linhas = 0;
    for (int y = inicio; y < fim; ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        linhas += std::any_of(linha, linha + rgb.width(), [](QRgb p) { return (p & 0xFFFFFF) != 0xFFFFFF; });
    }
    return linhas;
}

} // namespace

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

    // The big example's general page: 64 pilots over four landscape sheets (eight lanes and the
    // qualifying need more than a portrait sheet's width), the chart starting under the footer on the
    // fourth; every row whole on one sheet. Its qualifying page fits a portrait sheet.
    void pdf_do_exemplo_grande() {
        QTemporaryDir saida;
        QProcess exportador;
        exportador.start(QStringLiteral(GR_EXPORTADOR),
                         {QStringLiteral("exportar"), QStringLiteral(GR_DIR_EXEMPLOS "/grande.ini"),
                          QStringLiteral("--saida"), saida.path(), QStringLiteral("--pdf"),
                          QStringLiteral("--dados")});
        QVERIFY(exportador.waitForFinished(180000));
        QCOMPARE(exportador.exitCode(), 0);
        const QStringList escritos =
            QString::fromUtf8(exportador.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        const QStringList paginas = escritos.filter(QRegularExpression(QStringLiteral("\\.htm$")));
        QCOMPARE(paginas.size(), 13);
        for (const QString& pagina : paginas) {
            const QString pdf = pagina.chopped(4) + QStringLiteral(".pdf");
            QVERIFY2(escritos.contains(pdf), qPrintable(pdf));
            QVERIFY2(Ler(pdf).startsWith("%PDF-"), qPrintable(pdf));
        }

        const QString geral = QDir(saida.path()).filePath(QStringLiteral("grande_Geral(Semis).pdf"));
        QVERIFY(E_A4(Folha_Pdf(Ler(geral)), true));
        QCOMPARE(Folhas(geral), 6);
        QStringList folhas;
        for (int f = 1; f <= 6; ++f) {
            folhas.append(Texto_Da_Folha(geral, f));
        }
        QVERIFY(folhas[0].contains(QStringLiteral("20/12/2026 -- Grande Prêmio de Fim de Ano")));
        QVERIFY(folhas[0].contains(QStringLiteral("Geral(Semis)")));
        QVERIFY(folhas.join(QString()).contains(QStringLiteral("Geral(Semis) -- Progressão")));

        // Each row of the CSV: its "NN - name" on exactly one sheet, with the row's laps/zone and best
        // lap on that same sheet.
        QFile csv(QDir(saida.path()).filePath(QStringLiteral("grande_Geral(Semis).csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList linhas =
            QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 65);
        for (const QString& linha : linhas.mid(1)) {
            const QStringList c = linha.split(';');
            const QString piloto = QStringLiteral("%1 - %2").arg(c[0].toInt(), 2, 10, QChar('0')).arg(c[2]);
            const QString voltas = QStringLiteral("%1/%2").arg(c[5]).arg(c[4].toInt(), 2, 10, QChar('0'));
            const QStringList melhor_partes = c[6].split(',');
            const QString melhor = QStringLiteral("%1.%2")
                                       .arg(melhor_partes[0].toInt(), 2, 10, QChar('0'))
                                       .arg(melhor_partes[1]);
            int onde = -1;
            for (int f = 0; f < folhas.size(); ++f) {
                if (folhas[f].contains(piloto)) {
                    QVERIFY2(onde < 0, qPrintable(piloto + QStringLiteral(" em duas folhas")));
                    onde = f;
                }
            }
            QVERIFY2(onde >= 0 && onde < 4, qPrintable(piloto));
            QVERIFY2(folhas[onde].contains(voltas), qPrintable(piloto + QStringLiteral(": ") + voltas));
            QVERIFY2(folhas[onde].contains(melhor), qPrintable(piloto + QStringLiteral(": ") + melhor));
        }

        const QString tomada = QDir(saida.path()).filePath(QStringLiteral("grande_Tomada.pdf"));
        QVERIFY(E_A4(Folha_Pdf(Ler(tomada)), false));
        QCOMPARE(Folhas(tomada), 2);
    }

    // The big example's tallest page, almost seven times as tall as the view, pictured three times by one
    // renderer: each drawn to its end, whose last rows are the footer's line of text, never the
    // engine's frame at the view's old size with white below.
    void imagem_inteira_do_exemplo_grande() {
        QTemporaryDir saida;
        QProcess exportador;
        exportador.start(QStringLiteral(GR_EXPORTADOR),
                         {QStringLiteral("exportar"), QStringLiteral(GR_DIR_EXEMPLOS "/grande.ini"),
                          QStringLiteral("--saida"), saida.path()});
        QVERIFY(exportador.waitForFinished(60000));
        QCOMPARE(exportador.exitCode(), 0);
        const QString pagina = QDir(saida.path()).filePath(QStringLiteral("grande_Geral(Semis).htm"));
        QStringList argumentos, imagens;
        for (const char* nome : {"a.png", "b.png", "c.png"}) {
            imagens.append(QDir(saida.path()).filePath(QString::fromLatin1(nome)));
            argumentos << pagina << imagens.last();
        }
        QProcess renderizador;
        renderizador.start(QStringLiteral(GR_RENDERIZADOR), argumentos);
        QVERIFY(renderizador.waitForFinished(180000));
        QCOMPARE(renderizador.exitCode(), 0);
        const QImage primeira(imagens[0]);
        for (const QString& arquivo : imagens) {
            const QImage imagem(arquivo);
            QCOMPARE(imagem.width(), 1133 - 156);
            QVERIFY2(imagem.height() > 6 * 541, qPrintable(arquivo));
            // Below the margin, the footer: a line of text ending in the content's last row.
            const int conteudo = imagem.height() - 18;
            QCOMPARE(Linhas_Com_Tinta(imagem, conteudo, imagem.height()), 0);
            QVERIFY2(Linhas_Com_Tinta(imagem, conteudo - 12, conteudo) >= 6, qPrintable(arquivo));
            QVERIFY2(Linhas_Com_Tinta(imagem, conteudo - 1, conteudo) == 1, qPrintable(arquivo));
            // Past the first screen, table and chart all the way down.
            QVERIFY2(Linhas_Com_Tinta(imagem, 541, conteudo) > (conteudo - 541) / 2, qPrintable(arquivo));
            QCOMPARE(imagem, primeira);
        }
    }

    // A picture or document drawn again takes the old one's place whole, by a rename: the old file is
    // never opened for writing (a second name for it keeps its bytes), and no twin stays behind.
    void imagem_e_documento_substituidos_inteiros() {
        QTemporaryDir pasta;
        const QString pagina = pasta.filePath(QStringLiteral("p.htm"));
        QFile arquivo(pagina);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("<html><body><p>Página</p></body></html>");
        arquivo.close();
        for (const QString& nome : {QStringLiteral("p.png"), QStringLiteral("p.pdf")}) {
            const QString saida = pasta.filePath(nome);
            const QString outro_nome = pasta.filePath(QStringLiteral("antigo_") + nome);
            QFile antigo(saida);
            QVERIFY(antigo.open(QIODevice::WriteOnly));
            antigo.write("antigo");
            antigo.close();
            std::filesystem::create_hard_link(saida.toStdString(), outro_nome.toStdString());
            QProcess renderizador;
            renderizador.start(QStringLiteral(GR_RENDERIZADOR), {pagina, saida});
            QVERIFY(renderizador.waitForFinished(60000));
            QCOMPARE(renderizador.exitCode(), 0);
            QVERIFY(Ler(saida).startsWith(nome.endsWith(QStringLiteral(".png")) ? "\x89PNG" : "%PDF"));
            QCOMPARE(Ler(outro_nome), QByteArray("antigo"));
        }
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"antigo_p.pdf", "antigo_p.png", "p.htm", "p.pdf", "p.png"}));
    }

    // Every example's documents, sheet by sheet (counted after looking at each sheet's picture): a
    // small chart follows its table on the same sheet, no sheet holds only the footer, a table
    // running over several sheets repeats its title and header rows on each, and the analysis
    // tables turn the sheet rather than wrap their cells. Each document passes qpdf's check.
    void folhas_dos_exemplos() {
        struct SFolhas {
            const char* exemplo;
            const char* pagina;
            int folhas;
            bool paisagem;
            QList<int> repetem; // sheets that open with the table's head again
            const char* cabeca;
        };
        const char* grande = "20/12/2026 -- Grande Prêmio de Fim de Ano";
        // The analysis pages turn the sheet for their lane table (nine columns that do not wrap);
        // the big example's race x lane table runs onto sheet 2 (its head repeated there) and
        // its pilots onto sheet 3, and the timer checks go with the footer to sheet 4.
        const SFolhas casos[] = {
            {"corrida_unica", "Corrida", 1, false, {}, ""},
            {"corrida_unica", "Tomada", 1, false, {}, ""},
            {"corrida_unica", "Análise", 1, true, {}, ""},
            {"etapa", "Final", 1, false, {}, ""},
            {"etapa", "Semifinal A", 1, false, {}, ""},
            {"etapa", "Semifinal B", 1, false, {}, ""},
            {"etapa", "Geral(Semis)", 1, false, {}, ""},
            {"etapa", "Tomada", 1, false, {}, ""},
            {"etapa", "Análise", 1, true, {}, ""},
            {"grande", "Final A", 1, false, {}, ""},
            {"grande", "Final B", 1, true, {}, ""},
            {"grande", "Semifinal C", 1, false, {}, ""},
            {"grande", "Geral(Finais)", 2, true, {}, ""},
            {"grande", "Geral(Semis)", 6, true, {2, 3, 4}, grande},
            {"grande", "Tomada", 2, false, {2}, grande},
            {"grande", "Análise", 4, true, {3}, "Piloto"},
        };
        QTemporaryDir saida;
        for (const char* exemplo : {"corrida_unica", "etapa", "grande"}) {
            QProcess exportador;
            exportador.start(QStringLiteral(GR_EXPORTADOR),
                             {QStringLiteral("exportar"),
                              QStringLiteral(GR_DIR_EXEMPLOS "/%1.ini").arg(QLatin1String(exemplo)),
                              QStringLiteral("--saida"), saida.path(), QStringLiteral("--pdf"),
                              QStringLiteral("--analise")});
            QVERIFY(exportador.waitForFinished(180000));
            QCOMPARE(exportador.exitCode(), 0);
        }
        const QRegularExpression rodape(QStringLiteral("^Arquivo : .*$"),
                                        QRegularExpression::MultilineOption);
        for (const SFolhas& caso : casos) {
            const QString pdf =
                QDir(saida.path())
                    .filePath(QStringLiteral("%1_%2.pdf")
                                  .arg(QLatin1String(caso.exemplo), QString::fromUtf8(caso.pagina)));
            const QString nome = QFileInfo(pdf).fileName();
            QProcess qpdf;
            qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
            QVERIFY(qpdf.waitForFinished(60000));
            QVERIFY2(qpdf.exitCode() == 0,
                     qPrintable(nome + QString::fromUtf8(qpdf.readAllStandardOutput())));
            QVERIFY2(Folhas(pdf) == caso.folhas, qPrintable(nome + QStringLiteral(": %1").arg(Folhas(pdf))));
            QVERIFY2(E_A4(Folha_Pdf(Ler(pdf)), caso.paisagem), qPrintable(nome));
            for (int f = 1; f <= caso.folhas; ++f) {
                const QString texto = Texto_Da_Folha(pdf, f);
                QVERIFY2(!QString(texto).remove(rodape).trimmed().isEmpty(),
                         qPrintable(nome + QStringLiteral(": a folha %1 só tem o rodapé").arg(f)));
                if (caso.repetem.contains(f)) {
                    QVERIFY2(texto.trimmed().startsWith(QString::fromUtf8(caso.cabeca)),
                             qPrintable(nome + QStringLiteral(", folha %1: ").arg(f) + texto.left(80)));
                }
            }
        }
    }

    // --cartoes: a 1080 x 1350 picture per pilot of the event, in its ranking's order, in a folder
    // beside the pages; the strip over the best lap's box has that lap's lane colour (read off the
    // pages: Sérgio's 4,9565 on Branca in Semifinal B, André's 5,6516 on Laranja in Semifinal A). The
    // SVG files the pictures are drawn from do not stay behind.
    void cartoes_por_piloto() {
        QTemporaryDir saida;
        QTemporaryDir temporaria;
        QProcess exportador;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("TEMP"), temporaria.path());
        exportador.setProcessEnvironment(ambiente);
        exportador.start(QStringLiteral(GR_EXPORTADOR),
                         {QStringLiteral("exportar"), QStringLiteral(GR_DIR_EXEMPLOS "/etapa.ini"),
                          QStringLiteral("--saida"), saida.path(), QStringLiteral("--cartoes")});
        QVERIFY(exportador.waitForFinished(120000));
        QCOMPARE(exportador.exitCode(), 0);
        const QStringList escritos =
            QString::fromUtf8(exportador.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        const QString pasta = QDir(saida.path()).filePath(QStringLiteral("etapa_cartoes"));
        QStringList cartoes;
        for (const char* nome :
             {"Sérgio Falcão", "Conceição Guimarães", "Márcia Gonçalves", "José Simões", "Fábio Conceição",
              "João Araújo", "Lúcia Brandão", "Antônio Magalhães", "André Assunção", "Inês Fróes"}) {
            cartoes.append(QDir(pasta).filePath(QString::fromUtf8(nome) + QStringLiteral(".png")));
        }
        QCOMPARE(escritos.mid(escritos.size() - cartoes.size()), cartoes);
        for (const QString& cartao : cartoes) {
            const SCabecalho_Png cabecalho = Cabecalho_Png(Ler(cartao));
            QVERIFY2(cabecalho.tipo_cor == 2 && cabecalho.profundidade == 8, qPrintable(cartao));
            QCOMPARE(cabecalho.largura, 1080);
            QCOMPARE(cabecalho.altura, 1350);
        }
        // The strip runs from x 710 to 1000 and from y 720 to 734; the card's ground around it.
        for (const auto& [cartao, cor] :
             {std::pair{cartoes[0], qRgb(0xFF, 0xFF, 0xFF)}, std::pair{cartoes[8], qRgb(0xFF, 0x99, 0x22)}}) {
            const QImage imagem(cartao);
            QCOMPARE(imagem.pixel(855, 727), cor);
            QCOMPARE(imagem.pixel(855, 700), qRgb(0x10, 0x24, 0x3E));
        }
        const QStringList sobras =
            QDir(temporaria.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& sobra : sobras) {
            QVERIFY2(QDir(QDir(temporaria.path()).filePath(sobra))
                         .entryList({QStringLiteral("*.svg"), QStringLiteral("cartoes-*")},
                                    QDir::AllEntries | QDir::Hidden)
                         .isEmpty(),
                     qPrintable(sobra));
        }
    }

    // The renderer's fixed size is a width and a height, each from 1 to 10000 pixels.
    void tamanho_invalido_recusado() {
        QTemporaryDir pasta;
        const QString imagem = pasta.filePath(QStringLiteral("x.png"));
        for (const char* tamanho : {"1080", "0x1350", "1080x", "1080x1350x2", "10001x10", "ax1"}) {
            QProcess renderizador;
            renderizador.start(QStringLiteral(GR_RENDERIZADOR),
                               {QStringLiteral("--tamanho"), QString::fromLatin1(tamanho),
                                QStringLiteral(GR_DIR_EXEMPLOS "/etapa.ini"), imagem});
            QVERIFY(renderizador.waitForFinished(60000));
            QVERIFY2(renderizador.exitCode() == 2, tamanho);
            QVERIFY(!QFile::exists(imagem));
        }
    }

    void renderizador_ausente_ou_pagina_ilegivel() {
        QTemporaryDir pasta;
        QProcess renderizador;
        const QString imagem = pasta.filePath(QStringLiteral("x.png"));
        renderizador.start(QStringLiteral(GR_RENDERIZADOR),
                           {pasta.filePath(QStringLiteral("nao_existe.htm")), imagem});
        QVERIFY(renderizador.waitForFinished(60000));
        QCOMPARE(renderizador.exitCode(), 1);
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
        for (const auto& [nome, conteudo] :
             {std::pair{QStringLiteral("antes"), pagina}, std::pair{QStringLiteral("trava"), trava},
              std::pair{QStringLiteral("depois"), pagina}}) {
            QFile arquivo(pasta.filePath(nome + QStringLiteral(".htm")));
            QVERIFY(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(conteudo.toLatin1());
            arquivo.close();
            imagens.append(pasta.filePath(nome + QStringLiteral(".png")));
            argumentos << arquivo.fileName() << imagens.last();
        }
        QProcess renderizador;
        renderizador.start(QStringLiteral(GR_RENDERIZADOR), argumentos);
        QVERIFY(renderizador.waitForFinished(60000));
        QCOMPARE(renderizador.exitCode(), 1);
        const QStringList linhas =
            QString::fromUtf8(renderizador.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 3);
        QCOMPARE(linhas[0], QStringLiteral("Imagem gravada: ") + imagens[0]);
        QVERIFY2(linhas[1].startsWith(QStringLiteral("Erro: imagem não gravada: ") + imagens[1] +
                                      QStringLiteral(": ")),
                 qPrintable(linhas[1]));
        QCOMPARE(linhas[2], QStringLiteral("Imagem gravada: ") + imagens[2]);
        QCOMPARE(Cabecalho_Png(Ler(imagens[2])).tipo_cor, 2);
        QVERIFY(!QFile::exists(imagens[1]));
    }
};

GR_TESTE_MAIN(Teste_Exportar_Png)
#include "exportar_png_test.moc"
