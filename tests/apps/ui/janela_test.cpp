// The main window driven as a user would: open, drop, command line, view buttons, options, output.
#include "ajuda_teste.h"

#include "analysis/visao.h"
#include "caminhos_teste.h"
#include "output/caminhos.h"
#include "output/publicar.h"
#include "report/visoes.h"
#include "ui/splash.h"
#include "ui/transmissao.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGroupBox>
#include <QHostAddress>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTcpSocket>
#include <QTranslator>

#include <sys/stat.h>

namespace {

// Drives a real main window through clicks, scripted dialog answers and drop events, then compares
// what it shows and writes with pages generated apart from it or kept as expected files. Each test
// row gets a fresh window from init() and loses it in cleanup(), while the folders and copied race
// files are prepared once, so files one test adds stay for the later ones. registro stands in for
// the dialogs: a test sets the answer before a click and afterwards reads the messages, filters
// and paths recorded. Page loads are asynchronous, which is why page-changing steps are wrapped in
// waiting helpers or retried checks.
const QString ARQUIVO_INVALIDO = QStringLiteral("Arquivo Inválido!!!");

// The bytes the core writes for the view on display with the options the boxes show: what the
// working page must hold.
// The body of the local server's 200 answer to a GET of the path; empty for any other answer.
QByteArray Pedir(quint16 porta, const QByteArray& caminho) {
    // The blocking waitFor calls carry the whole exchange inside this function, so the caller gets
    // a finished answer without handling any socket signal.
    QTcpSocket telefone;
    telefone.connectToHost(QHostAddress::LocalHost, porta);
    if (!telefone.waitForConnected(LIMITE_ESPERA_MS)) {
        // A connection that is refused or times out gives an empty body, so it is the caller's
        // comparison that fails.
        return {};
    }
    // "Connection: close" asks the server to hang up after its answer, and that is what ends the
    // read loop below; on a connection kept open, the loop would end only after a full silent
    // wait.
    telefone.write("GET " + caminho + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray resposta;
    // Ends when the server closes or when nothing arrives for LIMITE_ESPERA_MS; the limit applies
    // to each wait, not to the whole answer.
    while (telefone.state() == QAbstractSocket::ConnectedState &&
           telefone.waitForReadyRead(LIMITE_ESPERA_MS)) {
        resposta += telefone.readAll();
    }
    // Bytes that came in together with the close can still be in the buffer once the loop has
    // stopped.
    resposta += telefone.readAll();
    // The first blank line ends the headers. If it is found at byte 120, the body starts at 124,
    // after its four characters; -1 means that the headers never ended.
    const auto corpo = resposta.indexOf("\r\n\r\n");
    return resposta.startsWith("HTTP/1.1 200 OK") && corpo >= 0 ? resposta.mid(corpo + 4) : QByteArray();
}

// Generates the current view again into esperada.htm in the given folder, overwriting the previous
// call's file, and returns its bytes. With para_navegador it asks for the form meant for the
// external browser instead of the one shown inside the window.
QByteArray Pagina_Esperada(const TForm_Principal& janela, const QTemporaryDir& pasta,
                           bool para_navegador = false) {
    // The generator works on a copy, so whatever it does to the model stays out of the window
    // under test.
    SModelo copia = janela.Modelo;
    const QString destino = pasta.filePath(QStringLiteral("esperada.htm"));
    const SPublicacao publicacao = Gerar_Visao_Em(copia, janela.Modelo.Visao_Atual, para_navegador,
                                                  Opcoes_Das_Caixas(janela), destino.toStdString());
    // When nothing was written, a text unlike a page is returned, so the comparison fails and its
    // output tells why.
    return publicacao.gravado ? Ler(destino) : QByteArray("(não gravada)");
}

// The options as eight letters, 1 for on, in the order of the column: a difference shows which.
QString Marcas(const SOpcoes& o) {
    // With Volta, Melhor, Tomada and Progressao on, the result is "10101001"; turning Media on as
    // well gives "10111001", and the fourth letter points at it.
    QString marcas;
    for (const bool marcada : {o.Volta, o.Voltas_por_Fenda, o.Melhor, o.Media, o.Tomada, o.Time_Penalti,
                               o.Correcao, o.Progressao}) {
        marcas += marcada ? u'1' : u'0';
    }
    return marcas;
}

// The view buttons of examples/etapa.ini, top to bottom.
const QStringList TITULOS_ETAPA = {"Final",       "Geral (Semis)", "Semifinal A",
                                   "Semifinal B", "Tomada",        "Análise"};

// QVERIFY returns from this function only: a failure marks the test as failed, but the caller goes
// on with its next line.
void Escrever(const QString& caminho, const QByteArray& bytes) {
    QFile arquivo(caminho);
    // A short write fails as well as a file that does not open. The buffer is flushed when arquivo
    // goes out of scope, so the caller can read the file at once.
    QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) && arquivo.write(bytes) == bytes.size());
}

// Each box and the one option it stands for.
const std::pair<const char*, bool SOpcoes::*> CAIXAS[] = {
    {"CK_Volta", &SOpcoes::Volta},       {"CK_Voltas_por_Fenda", &SOpcoes::Voltas_por_Fenda},
    {"CK_Melhor", &SOpcoes::Melhor},     {"CK_Media", &SOpcoes::Media},
    {"CK_Tomada", &SOpcoes::Tomada},     {"CK_Time_Penalti", &SOpcoes::Time_Penalti},
    {"CK_Correcao", &SOpcoes::Correcao}, {"CK_Progressao", &SOpcoes::Progressao}};

// The reason for a missing folder, in Portuguese whatever the system's language.
QString Sem_Arquivo() {
    // The failed page, picture and document tests all expect this reason, since each of them
    // writes into a folder that does not exist.
    return QStringLiteral("arquivo ou pasta não encontrado");
}

} // namespace

// Qt Test runs the private slots; one ending in _data supplies the rows of the test it is named
// after, and a row's values reach the test by column name through QFETCH. QObject has to stay the
// first base, as moc requires.
class Teste_Janela : public QObject, Base_Janela {
    Q_OBJECT

private slots:
    // Runs once before the tests; a failure here keeps all of them from running.
    void initTestCase() {
        QVERIFY(Preparar_Pastas());
        Copiar_Dados(dados);
    }
    // Runs before every row, not just before every test function; when it fails, that row's test
    // body is skipped.
    void init() { QVERIFY(Abrir_Janela()); }
    // Runs after a failed row too, so a window left half way through a scenario never reaches the
    // next one.
    void cleanup() { janela.reset(); }

    // Nothing loaded yet: the title, sizes and places of the window and of its left column.
    void disposicao_inicial() {
        QCOMPARE(janela->windowTitle(), QStringLiteral("Gerador de Relatório para LapWarden"));
        // The menu entry the package installs names the program as its title bar does.
        const QStringList entrada = QString::fromUtf8(Ler(QStringLiteral(GR_ENTRADA_MENU))).split(u'\n');
        // The list is searched for a whole line, so a longer name or a translated "Name[..]="
        // entry would not satisfy this check.
        QVERIFY(entrada.contains(QStringLiteral("Name=") + janela->windowTitle()));
        QCOMPARE(janela->objectName(), QStringLiteral("Lap_Warden_Class"));
        // Later numbers derive from this size: the left column takes 156 pixels and leaves 1133 -
        // 156 = 977 for the page, at the full height of 541.
        QCOMPARE(janela->size(), QSize(1133, 541));
        QCOMPARE(janela->minimumHeight(), 520);
        QVERIFY(!(janela->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(janela->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(janela->font().pixelSize(), 11);
        QCOMPARE(janela->Painel_Esquerdo->width(), 156);
        // The browser's own position is relative to its parent, so its corner is mapped to window
        // coordinates before comparing.
        QCOMPARE(QRect(janela->Browser->mapTo(janela.get(), QPoint()), janela->Browser->size()),
                 QRect(156, 0, 1133 - 156, 541));

        // Each entry holds a control, its text and its height. Positions are not listed: the
        // controls must touch, so each top is the sum of the heights above it. A control inserted
        // here or resized shifts everything after it.
        const std::tuple<QWidget*, QString, int> coluna[] = {
            {janela->BT_Abrir, QStringLiteral("Abrir Corrida"), 38},
            {janela->BT_Navegador, QStringLiteral("Ver no Navegador"), 37},
            {janela->BT_Imagem, QStringLiteral("Gravar Imagem"), 37},
            {janela->BT_Campeonato, QStringLiteral("Campeonato"), 37},
            {janela->BT_Transmitir, QStringLiteral("Transmitir na rede"), 37},
            {janela->GB_Mapa, QStringLiteral("Mapa"), 102},
            {janela->GB_Opcoes, QStringLiteral("Opções"), 83},
            {janela->GB_Grafico, QStringLiteral("Gráfico"), 43},
            {janela->Painel_Espacador, QString(), 24}};
        // The running top goes 0, 38, 75, 112, 149, 186 (Mapa), 288 (Opções), 371 (Gráfico), 414
        // (spacer) and ends at 438.
        int topo = 0;
        for (const auto& [controle, titulo, altura] : coluna) {
            // Buttons and group boxes keep their text in different properties; a control that is
            // neither, such as the spacer panel, yields the empty string its entry expects.
            const QString texto =
                qobject_cast<QPushButton*>(controle) ? qobject_cast<QPushButton*>(controle)->text()
                : qobject_cast<QGroupBox*>(controle) ? qobject_cast<QGroupBox*>(controle)->title()
                                                     : QString();
            QCOMPARE(texto, titulo);
            QCOMPARE(controle->geometry(), QRect(0, topo, 156, altura));
            topo += altura;
        }
        // The rest of the column holds the view buttons; it scrolls when they do not fit.
        QCOMPARE(janela->Rolagem_Auxiliar->geometry(), QRect(0, topo, 156, 541 - topo));
        // With no view buttons yet, the inner panel fills the scroll area exactly: 541 - 438 = 103
        // pixels high.
        QCOMPARE(janela->Painel_Auxiliar->size(), QSize(156, 541 - topo));
        QVERIFY(janela->BT_Abrir->isDefault());
        QVERIFY(janela->CK_Media->font().italic());
        // The splash first: it closes itself two seconds after it is shown.
        QVERIFY(janela->Form_Splash->isVisible());
        // The blank page loads asynchronously, so its address is polled instead of being read
        // once.
        QTRY_COMPARE(Endereco_Na_Tela(*janela->Browser), QUrl(QStringLiteral("about:blank")));
    }

    // One row for each box. lugar is relative to the group box, not to the window, and the boxes
    // of a group are 19 pixels apart: 18, 37, 56, 75. marcada is the state before any race is
    // opened.
    void caixas_de_opcao_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QRect>("lugar");
        QTest::addColumn<bool>("marcada");
        QTest::addRow("Voltas") << "CK_Volta"
                                << "GB_Mapa"
                                << "Voltas" << QRect(10, 18, 137, 17) << true;
        QTest::addRow("Voltas por Fenda") << "CK_Voltas_por_Fenda"
                                          << "GB_Mapa"
                                          << "Voltas por Fenda" << QRect(10, 37, 137, 17) << false;
        QTest::addRow("Melhores") << "CK_Melhor"
                                  << "GB_Mapa"
                                  << "Melhores (Tempo)" << QRect(10, 56, 137, 17) << true;
        QTest::addRow("Médias") << "CK_Media"
                                << "GB_Mapa"
                                << "Médias (Tempo)" << QRect(10, 75, 137, 17) << false;
        QTest::addRow("Tomada") << "CK_Tomada"
                                << "GB_Opcoes"
                                << "Tomada" << QRect(10, 18, 97, 17) << true;
        QTest::addRow("Time Penalty") << "CK_Time_Penalti"
                                      << "GB_Opcoes"
                                      << "Time Penalty" << QRect(10, 37, 97, 17) << false;
        QTest::addRow("Correção") << "CK_Correcao"
                                  << "GB_Opcoes"
                                  << "Correção" << QRect(10, 56, 97, 17) << false;
        QTest::addRow("Progressão") << "CK_Progressao"
                                    << "GB_Grafico"
                                    << "Progressão" << QRect(10, 18, 97, 17) << true;
    }

    // Nothing loaded: every option and both output buttons are off; only "Abrir Corrida" works.
    void caixas_de_opcao() {
        QFETCH(QString, nome);
        QFETCH(QString, grupo);
        QFETCH(QString, titulo);
        QFETCH(QRect, lugar);
        QFETCH(bool, marcada);
        // Boxes are looked up by object name, so renaming one breaks these tests; the null check
        // stops the row before the pointer is used.
        auto* caixa = janela->findChild<QCheckBox*>(nome);
        QVERIFY(caixa);
        QCOMPARE(caixa->parent()->objectName(), grupo);
        QCOMPARE(caixa->text(), titulo);
        // geometry() is in the parent's coordinates: y = 18 inside Opções, whose top is 288, lies
        // at 306 in the window.
        QCOMPARE(caixa->geometry(), lugar);
        QCOMPARE(caixa->isChecked(), marcada);
        QVERIFY(!caixa->isEnabled());
        QVERIFY(!janela->BT_Navegador->isEnabled());
        QVERIFY(!janela->BT_Imagem->isEnabled());
        QVERIFY(janela->BT_Abrir->isEnabled());
    }

    // primeira is the view expected on display right after loading. It is a named constant where a
    // general page leads the buttons; in the last row a race leads them, and a race's view is a
    // plain number.
    void abrir_pelo_dialogo_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QStringList>("botoes");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<int>("primeira");
        QTest::addRow("semis e finais")
            << "duas_fases.ini" << QStringList{"Geral (Finais)", "Final",  "Final B", "Geral (Semis)",
                                               "Semi A",         "Semi B", "Tomada",  "Análise"}
            << QStringList{} << VISAO_GERAL_FINAIS;
        QTest::addRow("sem tomada") << "sem_tomada.ini"
                                    << QStringList{"Geral", "Bateria 1", "Bateria 2", "Análise"}
                                    << QStringList{} << VISAO_GERAL;
        QTest::addRow("corridas fora das fases")
            << "fases_erradas.ini"
            << QStringList{"Final", "Geral (Semis)", "Semi A", "Semi B", "Tomada", "Análise"}
            << QStringList{"Distribução de pilotos inválida!!!", "´Corridas abaixo de semi-finais!!!"} << 3;
    }

    void abrir_pelo_dialogo() {
        QFETCH(QString, arquivo);
        QFETCH(QStringList, botoes);
        QFETCH(QStringList, mensagens);
        QFETCH(int, primeira);
        QVERIFY(Abrir(*janela, *registro, Dado(arquivo)));
        QCOMPARE(registro->filtros, QStringList{"Arquivo LapWarden (*.ini)"});
        // Messages do not by themselves mean a refusal: the last row records two of them, in this
        // order, and its race is loaded all the same.
        QCOMPARE(registro->mensagens, mensagens);
        // Every dialog and box must have had the window as its parent.
        for (QWidget* dono : registro->donos) {
            QCOMPARE(dono, janela.get());
        }
        QCOMPARE(QString::fromStdU16String(janela->Modelo.Arquivo_Corrida), Dado(arquivo));
        QCOMPARE(Titulos_Visoes(*janela), botoes);
        // One under the other from the top, as wide as the column.
        int topo = 0;
        for (const QString& titulo : botoes) {
            const QPushButton* botao = Botao_Visao(*janela, titulo);
            QCOMPARE(botao->geometry().topLeft(), QPoint(0, topo));
            // Compared with the viewport and not with the fixed 156, because a visible scroll bar
            // takes part of the column's width.
            QCOMPARE(botao->width(), janela->Rolagem_Auxiliar->viewport()->width());
            topo += botao->height();
        }
        QCOMPARE(janela->Modelo.Visao_Atual, primeira);
        // The bytes on disk are compared with a page made separately from the same model and
        // boxes, so the window must have used exactly the options it shows.
        QCOMPARE(Ler(Pagina_Em_Exibicao()), Pagina_Esperada(*janela, temp));
        QVERIFY(janela->BT_Navegador->isEnabled());
        QVERIFY(janela->BT_Imagem->isEnabled());
        // A race without qualifying leaves this box disabled even though the others now work; the
        // sem_tomada.ini row covers that case.
        QCOMPARE(janela->CK_Tomada->isEnabled(), !janela->Modelo.Sem_Tomada);
    }

    // The bundled example as a user first sees it, against pages checked by hand and kept under
    // tests/expected/etapa/: with the boxes as they start, then with every box checked.
    void exemplo_do_projeto() {
        const QString exemplo = QStringLiteral(GR_DIR_EXEMPLOS "/etapa.ini");
        // Checked by itself first, so that a missing example is reported with its path and not as
        // a failed opening.
        QVERIFY2(QFile::exists(exemplo), qPrintable(exemplo));
        QVERIFY(Abrir(*janela, *registro, exemplo));
        QVERIFY(registro->mensagens.isEmpty());
        QCOMPARE(Titulos_Visoes(*janela), TITULOS_ETAPA);
        QVERIFY(Texto_Na_Tela(*janela->Browser).contains(QStringLiteral("Versão 3.4.1")));
        const QString esperados = QStringLiteral(GR_DIR_TESTES "/expected/etapa/");
        // The stored pages are those of "Final", so that view is put on display explicitly,
        // whatever the window chose to open with.
        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Final")));
        // Compared with a stored file because Pagina_Esperada calls the generator itself: a change
        // in the generator would alter both sides there and go unnoticed.
        QCOMPARE(Ler(Pagina_Em_Exibicao()), Ler(esperados + QStringLiteral("padrao_embutida_Final.htm")));
        // Only unchecked boxes are clicked, since a click on a checked one would turn it off.
        // Waiting after each click makes sure that the file read below comes from the last one.
        for (const auto& [nome, campo] : CAIXAS) {
            auto* caixa = janela->findChild<QCheckBox*>(QString::fromLatin1(nome));
            if (!caixa->isChecked()) {
                QVERIFY(Esperar_Pagina(*janela, [caixa] { caixa->click(); }));
            }
        }
        QCOMPARE(Ler(Pagina_Em_Exibicao()), Ler(esperados + QStringLiteral("tudo_embutida_Final.htm")));
    }

    // While nothing is open the page area says what to do; its buttons open a file or the bundled
    // example; it goes once a race is on show and comes back after a refusal.
    void pagina_inicial() {
        const auto* inicio = janela->Painel_Inicio;
        QTRY_VERIFY(inicio->isVisible());
        // The start panel covers exactly the rectangle of the browser, as placed in
        // disposicao_inicial.
        QCOMPARE(inicio->geometry(), QRect(156, 0, 1133 - 156, 541));
        QCOMPARE(inicio->findChild<QLabel*>(QStringLiteral("LB_Inicio_Titulo"))->text(),
                 QStringLiteral("Nenhuma corrida aberta"));
        QVERIFY(inicio->findChild<QLabel*>(QStringLiteral("LB_Inicio_Texto"))
                    ->text()
                    .contains(QStringLiteral("Clique em \"Abrir Corrida\"")));

        // An empty answer plays the part of a cancelled dialog, so this click counts a dialog
        // without opening a file.
        registro->resposta.clear();
        janela->BT_Inicio_Abrir->click();
        QCOMPARE(registro->dialogos, 1); // the same dialog as "Abrir Corrida"

        QVERIFY(janela->BT_Exemplo->isEnabled());
        QVERIFY(Esperar_Pagina(*janela, [&] { janela->BT_Exemplo->click(); }));
        // The example's path is compared in canonical form, with links and ".." resolved, because
        // the path built from the macro may be spelled otherwise.
        QCOMPARE(QString::fromStdU16String(janela->Modelo.Arquivo_Corrida),
                 QFileInfo(QStringLiteral(GR_DIR_EXEMPLOS "/etapa.ini")).canonicalFilePath());
        QCOMPARE(Titulos_Visoes(*janela), TITULOS_ETAPA);
        QVERIFY(!inicio->isVisible());

        // A refused file also unloads the race that was open, which is why the panel returns
        // instead of the old page staying on show.
        registro->resposta = Dado("invalido.ini");
        janela->BT_Abrir->click();
        QCOMPARE(registro->mensagens, QStringList{ARQUIVO_INVALIDO});
        QVERIFY(inicio->isVisible());
    }

    // Each box turns its own option, and no other, on and off.
    void cada_caixa_sua_opcao() {
        QVERIFY(Abrir(*janela, *registro, Dado("duas_fases.ini")));
        // Voltas, Melhores, Tomada and Progressão checked.
        SOpcoes inicial;
        // All eight options are set, so the result does not depend on what SOpcoes starts with;
        // Marcas gives "10101001".
        inicial.Volta = inicial.Melhor = inicial.Tomada = inicial.Progressao = true;
        inicial.Voltas_por_Fenda = inicial.Media = inicial.Time_Penalti = inicial.Correcao = false;
        QCOMPARE(Marcas(janela->Opcoes()), Marcas(inicial));
        for (const auto& [nome, campo] : CAIXAS) {
            auto* caixa = janela->findChild<QCheckBox*>(QString::fromLatin1(nome));
            QVERIFY2(caixa && caixa->isEnabled(), nome);
            SOpcoes mudada = inicial;
            // The pointer to member flips one option in a fresh copy of the starting set. For
            // CK_Media the expected letters go from "10101001" to "10111001".
            mudada.*campo = !(inicial.*campo);
            QVERIFY(Esperar_Pagina(*janela, [caixa] { caixa->click(); }));
            QVERIFY2(Marcas(janela->Opcoes()) == Marcas(mudada), nome);
            // The second click brings the starting options back, so each box is tried from the
            // same state and a failure belongs to that box alone.
            QVERIFY(Esperar_Pagina(*janela, [caixa] { caixa->click(); }));
            QVERIFY2(Marcas(janela->Opcoes()) == Marcas(inicial), nome);
        }
    }

    void dialogo_cancelado_nada_muda() {
        QVERIFY(Abrir(*janela, *registro, Dado("duas_fases.ini")));
        // Kept from before the cancelled dialog, to prove that the working page was not written
        // again with other contents.
        const QByteArray pagina = Ler(Pagina_Em_Exibicao());
        registro->resposta.clear();
        janela->BT_Abrir->click();
        // One dialog came from opening the race and the other from the click just made.
        QCOMPARE(registro->dialogos, 2);
        QCOMPARE(Titulos_Visoes(*janela).size(), 8);
        QCOMPARE(QString::fromStdU16String(janela->Modelo.Arquivo_Corrida), Dado("duas_fases.ini"));
        QCOMPARE(Ler(Pagina_Em_Exibicao()), pagina);
        QVERIFY(janela->BT_Imagem->isEnabled());
    }

    void recusas_data() {
        // Refusals and conversion errors are recorded in two lists: in each row one holds a single
        // text and the other is empty. motivo is expected in every row, and starts with the file's
        // name.
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QStringList>("erros_padrao");
        QTest::addColumn<QString>("motivo"); // the box's informative text
        const QString conteudo = QStringLiteral("não é um arquivo de corrida válido");
        QTest::addRow("arquivo inválido") << "invalido.ini" << QStringList{ARQUIVO_INVALIDO} << QStringList{}
                                          << "invalido.ini: " + conteudo;
        QTest::addRow("outro arquivo .ini")
            << "hosts.ini" << QStringList{ARQUIVO_INVALIDO} << QStringList{} << "hosts.ini: " + conteudo;
        QTest::addRow("sem date=") << "sem_data.ini" << QStringList{ARQUIVO_INVALIDO} << QStringList{}
                                   << "sem_data.ini: " + conteudo;
        QTest::addRow("extensão .txt") << "duas_fases.txt" << QStringList{ARQUIVO_INVALIDO} << QStringList{}
                                       << "duas_fases.txt: a extensão não é .ini";
        QTest::addRow("apagado antes de abrir") << "sumido.ini" << QStringList{ARQUIVO_INVALIDO}
                                                << QStringList{} << "sumido.ini: arquivo não encontrado";
        QTest::addRow("pasta com nome de corrida")
            << "pasta.ini" << QStringList{ARQUIVO_INVALIDO} << QStringList{} << "pasta.ini: é uma pasta";
        // Opening a pipe would wait for a writer: the window would hang.
        QTest::addRow("pipe com nome de corrida")
            << "fila.ini" << QStringList{ARQUIVO_INVALIDO} << QStringList{} << "fila.ini: " + conteudo;
        QTest::addRow("média com ponto")
            << "conversao.ini" << QStringList{} << QStringList{"'25.5' is not a valid floating point value"}
            << "conversao.ini: valor inválido na seção [gp_result_means]; use vírgula como separador decimal "
               "(27,8)";
    }

    // A refused file after a good one: the boxes in order, then nothing loaded.
    void recusas() {
        QFETCH(QString, arquivo);
        QFETCH(QStringList, mensagens);
        QFETCH(QStringList, erros_padrao);
        QFETCH(QString, motivo);
        // QFile::copy never overwrites: from the second row on it returns false because the copy
        // is already there, so the result is not checked.
        QFile::copy(Dado("duas_fases.ini"), Dado("duas_fases.txt"));
        // mkfifo fails on an existing name and the folder outlives the row, so the pipe is created
        // only once.
        if (!QFile::exists(Dado("fila.ini"))) {
            QCOMPARE(mkfifo(QFile::encodeName(Dado("fila.ini")).constData(), 0600), 0);
        }
        // The file has the .ini extension but no race content, so it is the content check that
        // must refuse it.
        Escrever(Dado("hosts.ini"), "127.0.0.1 localhost\n::1 localhost\n");
        // A copy of the good race that differs only in this key, so the refusal can be put down to
        // the missing date alone.
        Escrever(Dado("sem_data.ini"), Ler(Dado("duas_fases.ini")).replace("date=", "data="));
        // mkpath also succeeds when the folder is already there, which every row after the first
        // relies on.
        QVERIFY(QDir().mkpath(Dado("pasta.ini")));
        // A good race goes in first so that the refusal has buttons, a page and a path to clear;
        // starting empty, the checks below would pass without any clearing.
        QVERIFY(Abrir(*janela, *registro, Dado("duas_fases.ini")));
        registro->resposta = Dado(arquivo);
        janela->BT_Abrir->click();
        QCOMPARE(registro->mensagens, mensagens);
        QCOMPARE(registro->erros_padrao, erros_padrao);
        QCOMPARE(registro->motivos, QStringList{motivo});
        QVERIFY(Titulos_Visoes(*janela).isEmpty());
        // Going back to the blank page is a load like any other, so the address is polled.
        QTRY_COMPARE(Endereco_Na_Tela(*janela->Browser), QUrl(QStringLiteral("about:blank")));
        QVERIFY(janela->Modelo.Arquivo_Corrida.empty());
        // These controls need a race. "Abrir Corrida" is not among them, as it is the way out of
        // this state.
        for (QWidget* controle : std::initializer_list<QWidget*>{
                 janela->BT_Navegador, janela->BT_Imagem, janela->CK_Volta, janela->CK_Voltas_por_Fenda,
                 janela->CK_Melhor, janela->CK_Media, janela->CK_Tomada, janela->CK_Time_Penalti,
                 janela->CK_Correcao, janela->CK_Progressao}) {
            QVERIFY2(!controle->isEnabled(), qPrintable(controle->objectName()));
        }
    }

    void soltar_arquivos_data() {
        QTest::addColumn<QStringList>("arquivos");
        QTest::addColumn<bool>("carregada");
        QTest::addColumn<QStringList>("mensagens");
        // The second file is valid and loads, but the invalid one after it unloads it again; in
        // the other row the order is reversed and the refusal leaves no trace but its message.
        QTest::addRow("o último inválido") << QStringList{"sem_tomada.ini", "duas_fases.ini", "invalido.ini"}
                                           << false << QStringList{ARQUIVO_INVALIDO};
        QTest::addRow("o último válido")
            << QStringList{"invalido.ini", "sem_tomada.ini"} << true << QStringList{ARQUIVO_INVALIDO};
    }

    // Each dropped file is loaded in turn; the window ends as the last one left it.
    void soltar_arquivos() {
        QFETCH(QStringList, arquivos);
        QFETCH(bool, carregada);
        QFETCH(QStringList, mensagens);
        // The events only point to this object, so it has to outlive both of them.
        QMimeData dados_soltos;
        QList<QUrl> urls;
        for (const QString& arquivo : arquivos) {
            urls.append(QUrl::fromLocalFile(Dado(arquivo)));
        }
        dados_soltos.setUrls(urls);
        // The point lies over the page, where a user would drop, but the events go straight to the
        // window, in the window's coordinates.
        const QPoint ponto = janela->Browser->mapTo(janela.get(), janela->Browser->rect().center());
        QDragEnterEvent entrada(ponto, Qt::CopyAction, &dados_soltos, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(janela.get(), &entrada);
        // In a real drag the drop comes only after an accepted enter event, so this is checked
        // before a drop is sent.
        QVERIFY(entrada.isAccepted());
        QDropEvent soltura(QPointF(ponto), Qt::CopyAction, &dados_soltos, Qt::LeftButton, Qt::NoModifier);
        // sendEvent returns once the event has been handled, so the messages can be compared on
        // the next line without waiting.
        QApplication::sendEvent(janela.get(), &soltura);
        QCOMPARE(registro->mensagens, mensagens);
        QCOMPARE(janela->BT_Imagem->isEnabled(), carregada);
        QCOMPARE(janela->CK_Volta->isEnabled(), carregada);
        QCOMPARE(QString::fromStdU16String(janela->Modelo.Arquivo_Corrida),
                 carregada ? Dado(arquivos.last()) : QString());
        QCOMPARE(Titulos_Visoes(*janela).isEmpty(), !carregada);
        if (carregada) {
            // The drop did not wait for its page, so this polls until the view has an address
            // before the file behind it is read.
            QTRY_VERIFY(!Pagina_Em_Exibicao().isEmpty());
            QCOMPARE(Ler(Pagina_Em_Exibicao()), Pagina_Esperada(*janela, temp));
        }
    }

    void linha_de_comando_data() {
        QTest::addColumn<QString>("argumento");
        QTest::addColumn<bool>("carregada");
        // EVENTO.INI and evento.ini are two files here: the extension matches in any letter case,
        // while the path is kept as it was given.
        QTest::addRow(".INI") << "EVENTO.INI" << true;
        QTest::addRow(".ini") << "evento.ini" << true;
        QTest::addRow(".Ini") << "evento2.Ini" << true;
        QTest::addRow("outra extensão") << "duas_fases.ini.bak" << false;
        QTest::addRow("arquivo inexistente") << "nao_existe.ini" << false;
        QTest::addRow("uma pasta") << "pasta.ini" << false;
    }

    // The first argument is loaded at start when it is an existing .ini file (any letter case);
    // anything else is ignored without a message.
    void linha_de_comando() {
        QFETCH(QString, argumento);
        QFETCH(bool, carregada);
        // The .bak copy holds a valid race, so only its extension can be the reason for ignoring
        // it. Copies already made by an earlier row are left alone.
        for (const char* nome : {"EVENTO.INI", "evento.ini", "evento2.Ini", "duas_fases.ini.bak"}) {
            QFile::copy(Dado("duas_fases.ini"), Dado(nome));
        }
        QDir(dados.path()).mkdir(QStringLiteral("pasta.ini"));
        // The old window is destroyed before the new one is built; assigning directly would keep
        // both alive while the second constructor runs.
        janela.reset();
        // The new window gets its own Gravador built on the same registro, so the checks keep
        // reading the same record.
        janela = std::make_unique<TForm_Principal>(Dado(argumento), std::make_unique<Gravador>(registro));
        // Checked before show(), because the constructor itself loads the file: path and view
        // buttons are there while the window is still hidden.
        QVERIFY(registro->mensagens.isEmpty());
        QCOMPARE(QString::fromStdU16String(janela->Modelo.Arquivo_Corrida),
                 carregada ? Dado(argumento) : QString());
        QCOMPARE(Titulos_Visoes(*janela).size(), carregada ? 8 : 0);
        janela->show();
        QCOMPARE(janela->BT_Navegador->isEnabled(), carregada);
        if (carregada) {
            QTRY_VERIFY(!Pagina_Em_Exibicao().isEmpty());
            QCOMPARE(Ler(Pagina_Em_Exibicao()), Pagina_Esperada(*janela, temp));
        }
    }

    // "Transmitir na rede" serves the loaded file through the exporter beside the window (here on
    // loopback and a free port) with the window's boxes, and shows the phone address; a box changed
    // while serving reaches the phones as a new version; pressed again, it stops.
    void transmitir_na_rede() {
        QVERIFY(!janela->BT_Transmitir->isEnabled());
        QVERIFY(Abrir(*janela, *registro, QStringLiteral(GR_DIR_EXEMPLOS "/etapa.ini")));
        QVERIFY(janela->BT_Transmitir->isEnabled());
        // Off by default in the exporter: served only if the window's boxes are.
        QVERIFY(Esperar_Pagina(*janela, [&] { janela->CK_Media->click(); }));
        // The address and port have to be set before the click that starts the server. Port 0 lets
        // the system pick a free one, so a port already in use cannot break the test.
        janela->Transmitir->endereco = QStringLiteral("127.0.0.1");
        janela->Transmitir->porta = 0;
        janela->BT_Transmitir->click();
        QCOMPARE(janela->BT_Transmitir->text(), QStringLiteral("Parar transmissão"));
        // The chosen port is known only from the address the window displays; the group captures
        // it for the requests below.
        const QRegularExpression url(QStringLiteral("http://127\\.0\\.0\\.1:(\\d+)/"));
        // The server needs time to start and report its address, so the text is polled with the
        // long limit.
        QTRY_VERIFY_WITH_TIMEOUT(url.match(janela->TX_Transmissao->text()).hasMatch(), LIMITE_ESPERA_MS);
        QVERIFY(janela->TX_Transmissao->isVisible());
        QVERIFY(janela->TX_Transmissao->text().contains(QStringLiteral("telao\">Abrir o telão</a>")));
        const auto porta =
            static_cast<quint16>(url.match(janela->TX_Transmissao->text()).captured(1).toUInt());
        // The page is compared as UTF-8 bytes: C2 AA is the ordinal sign in "3ª", and the space
        // after it ends the hexadecimal escape.
        QVERIFY(Pedir(porta, "/").contains("3\xC2\xAA Etapa do Campeonato do Clube"));
        // The final's page as the browser gets it, for the boxes as the window shows them.
        const auto final_servida = [&] { return Pedir(porta, "/etapa_Final.htm"); };
        // Built again at each call from the boxes as they are then, so the same function serves
        // before and after the change. View 2 is the final in this race, and true asks for the
        // browser form.
        const auto final_esperada = [&] {
            return QByteArray::fromStdString(
                Pagina_Da_Visao(janela->Modelo, 2, true, Opcoes_Das_Caixas(*janela)));
        };
        // Kept because the boxes change later; it shows further down that the page really became
        // another.
        const QByteArray com_medias = final_esperada();
        QCOMPARE(final_servida(), com_medias);

        // A phone listening for versions: the one on offer comes first, then the one the box makes.
        QTcpSocket telefone;
        telefone.connectToHost(QHostAddress::LocalHost, porta);
        QVERIFY(telefone.waitForConnected(LIMITE_ESPERA_MS));
        // Without "Connection: close", as this connection must stay open to receive each new
        // version while the test goes on.
        telefone.write("GET /vivo HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray eventos;
        // Each call adds what has arrived to eventos and counts over the whole text, so a marker
        // split between two reads is counted once it is complete. The short wait keeps the polling
        // responsive.
        const auto versoes = [&] {
            telefone.waitForReadyRead(100);
            eventos += telefone.readAll();
            return eventos.count("event: versao\n");
        };
        // The version already on offer has to be counted before the box changes, or it could be
        // taken for the one the change produces.
        QTRY_COMPARE_WITH_TIMEOUT(versoes(), 1, LIMITE_ESPERA_MS);
        QVERIFY(Esperar_Pagina(*janela, [&] { janela->CK_Progressao->click(); }));
        // Waiting for the second version comes before asking for the page, as an earlier request
        // could still get the old one.
        QTRY_COMPARE_WITH_TIMEOUT(versoes(), 2, LIMITE_ESPERA_MS);
        const QByteArray sem_progressao = final_esperada();
        // Guards the next comparison: if both pages were equal, a server still giving the old one
        // would pass.
        QVERIFY(sem_progressao != com_medias);
        QCOMPARE(final_servida(), sem_progressao);

        janela->BT_Transmitir->click();
        // Checked right after the click: stopping must be complete when the click returns.
        QVERIFY(!janela->Transmitir->Ativa());
        QVERIFY(!janela->TX_Transmissao->isVisible());
        QCOMPARE(janela->BT_Transmitir->text(), QStringLiteral("Transmitir na rede"));
        QVERIFY(registro->mensagens.isEmpty());
    }

    void botoes_de_visao() {
        QVERIFY(Abrir(*janela, *registro, Dado("duas_fases.ini")));
        // The working file's path, taken before any view change, against which every later view is
        // compared.
        const QString trabalho = Pagina_Em_Exibicao();
        // The order is not that of the buttons. The window starts on "Geral (Finais)", so the
        // first step and every later one really change the view.
        const std::pair<QString, int32_t> visoes[] = {{"Semi B", 1},
                                                      {"Tomada", VISAO_TOMADA},
                                                      {"Geral (Semis)", VISAO_GERAL_SEMIS},
                                                      {"Final", 2},
                                                      {"Geral (Finais)", VISAO_GERAL_FINAIS},
                                                      {"Análise", VISAO_ANALISE}};
        for (const auto& [titulo, visao] : visoes) {
            QVERIFY(Mostrar_Visao(*janela, titulo));
            QCOMPARE(janela->Modelo.Visao_Atual, visao);
            // Always the same working file, read again: the view shows what was just written.
            QCOMPARE(Pagina_Em_Exibicao(), trabalho);
            QCOMPARE(Ler(trabalho), Pagina_Esperada(*janela, temp));
            // Taken from the rendered page and not from the file: a view still showing old content
            // would pass the byte comparison above but fail here.
            const QString texto = Texto_Na_Tela(*janela->Browser);
            // The name is looked up on a copy, which keeps the lookup apart from the window's own
            // model.
            SModelo copia = janela->Modelo;
            const QString palavra = QString::fromStdU16String(Nome_Visao(copia, visao));
            QVERIFY2(texto.contains(palavra), qPrintable(palavra));
            QVERIFY(texto.contains(QStringLiteral("(Versão 3.4.1)")));
        }
    }

    void botoes_de_visao_ao_alcance_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<int>("visoes");
        QTest::addColumn<bool>("rola");
        // The fixed controls leave 103 pixels for the view buttons: four fit and eight do not.
        // Names starting with a slash are used as full paths, the others are looked up among the
        // test data.
        QTest::addRow("4 botões: cabem") << "sem_tomada.ini" << 4 << false;
        QTest::addRow("8 botões (duas fases)") << "duas_fases.ini" << 8 << true;
        QTest::addRow("14 botões (grande.ini)") << GR_DIR_EXEMPLOS "/grande.ini" << 14 << true;
        QTest::addRow("24 botões (20 corridas)") << "vinte_corridas.ini" << 24 << true;
    }

    // However many views there are, each button can be brought into the window and clicked, and
    // nothing else in the column moves.
    void botoes_de_visao_ao_alcance() {
        QFETCH(QString, arquivo);
        QFETCH(int, visoes);
        QFETCH(bool, rola);
        // The boxes are listed as well as their groups, so a box that moves inside a group that
        // stays put is noticed too.
        const QList<QWidget*> coluna = {
            janela->BT_Abrir,    janela->BT_Navegador,  janela->BT_Imagem,       janela->GB_Mapa,
            janela->GB_Opcoes,   janela->GB_Grafico,    janela->CK_Volta,        janela->CK_Voltas_por_Fenda,
            janela->CK_Melhor,   janela->CK_Media,      janela->CK_Tomada,       janela->CK_Time_Penalti,
            janela->CK_Correcao, janela->CK_Progressao, janela->Painel_Espacador};
        auto lugares = [&] {
            QList<QRect> rects;
            for (const QWidget* controle : coluna) {
                // Mapped to window coordinates, so controls with different parents can be compared
                // in one list.
                rects.append(QRect(controle->mapTo(janela.get(), QPoint(0, 0)), controle->size()));
            }
            return rects;
        };
        const QList<QRect> antes = lugares();
        QVERIFY(Abrir(*janela, *registro, arquivo.startsWith(u'/') ? arquivo : Dado(arquivo)));
        QCOMPARE(janela->size(), QSize(1133, 541));
        QCOMPARE(lugares(), antes);
        QCOMPARE(Titulos_Visoes(*janela).size(), visoes);

        // From the last button up, so that the panel scrolls both ways.
        auto botoes = Botoes_Janela(janela->Modelo);
        // Moves the last button to the front: 0 to 7 becomes 7, 0, 1, ... 6. The panel first jumps
        // to the bottom, then back to the top, then goes down step by step. The list must not be
        // empty, and every row expects at least four.
        std::rotate(botoes.begin(), botoes.end() - 1, botoes.end());
        for (const SBotao_Visao& visao : botoes) {
            const QString titulo = QString::fromStdU16String(visao.Titulo);
            QPushButton* botao = Botao_Visao(*janela, titulo);
            QVERIFY2(botao, qPrintable(titulo));
            // Zero margins ask for the smallest scroll that shows the whole button.
            janela->Rolagem_Auxiliar->ensureWidgetVisible(botao, 0, 0);
            const QRect na_janela(botao->mapTo(janela.get(), QPoint(0, 0)), botao->size());
            QVERIFY2(janela->rect().contains(na_janela), qPrintable(titulo));
            // A button inside the window's rectangle can still be cut off by the scroll area; the
            // visible region leaves out clipped parts, so it equals the full rectangle only when
            // nothing is hidden.
            QCOMPARE(botao->visibleRegion(), QRegion(botao->rect()));
            // A click sent through the mouse at the button's place, not a direct call to click(),
            // since reaching it is what is tested.
            QVERIFY(Esperar_Pagina(*janela, [&] { QTest::mouseClick(botao, Qt::LeftButton); }));
            QCOMPARE(janela->Modelo.Visao_Atual, visao.Visao);
        }
        // A scroll bar only when the buttons do not fit.
        QCOMPARE(janela->Rolagem_Auxiliar->verticalScrollBar()->isVisible(), rola);
        // Compared again after all the scrolling, which must have moved the view buttons alone.
        QCOMPARE(lugares(), antes);
    }

    void opcoes_regeneram_a_pagina_data() {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("visao");
        // Eight boxes on two kinds of page give 16 rows, and the two qualifying rows below bring
        // them to 18.
        for (const char* caixa : {"CK_Volta", "CK_Voltas_por_Fenda", "CK_Melhor", "CK_Media", "CK_Tomada",
                                  "CK_Time_Penalti", "CK_Correcao", "CK_Progressao"}) {
            QTest::addRow("%s na corrida", caixa) << caixa << "Semi A";
            QTest::addRow("%s na geral", caixa) << caixa << "Geral (Finais)";
        }
        QTest::addRow("CK_Volta na tomada") << "CK_Volta"
                                            << "Tomada";
        QTest::addRow("CK_Correcao na tomada") << "CK_Correcao"
                                               << "Tomada";
    }

    // Every click on an option writes the page on display again with the new options and shows it.
    void opcoes_regeneram_a_pagina() {
        QFETCH(QString, caixa);
        QFETCH(QString, visao);
        QVERIFY(Abrir(*janela, *registro, Dado("duas_fases.ini")));
        QVERIFY(Mostrar_Visao(*janela, visao));
        const int32_t vista = janela->Modelo.Visao_Atual;
        const QByteArray antes = Ler(Pagina_Em_Exibicao());
        auto* opcao = janela->findChild<QCheckBox*>(caixa);
        // The first click changes the option and the second puts it back, so both directions are
        // covered and the last page must equal the first.
        for (int vez = 0; vez < 2; ++vez) {
            QVERIFY(Esperar_Pagina(*janela, [&] { opcao->click(); }));
            QCOMPARE(janela->Modelo.Visao_Atual, vista);
            const QByteArray agora = Ler(Pagina_Em_Exibicao());
            // This does not demand that the page differ after the first click, since an option may
            // have no effect on a view; it demands that it match the boxes.
            QCOMPARE(agora, Pagina_Esperada(*janela, temp));
            if (vista == VISAO_TOMADA) {
                QCOMPARE(agora, antes); // the qualifying page reads no option
            }
        }
        QCOMPARE(Ler(Pagina_Em_Exibicao()), antes);
    }

    // Each row is the combination of the three map boxes to reach from the starting state, in
    // which Voltas and Melhores are on.
    void estados_habilitados_data() {
        QTest::addColumn<bool>("voltas");
        QTest::addColumn<bool>("melhores");
        QTest::addColumn<bool>("medias");
        QTest::addRow("voltas e melhores") << true << true << false;
        QTest::addRow("só voltas") << true << false << false;
        QTest::addRow("só melhores") << false << true << false;
        QTest::addRow("só médias") << false << false << true;
        QTest::addRow("nenhum mapa") << false << false << false;
    }

    void estados_habilitados() {
        QFETCH(bool, voltas);
        QFETCH(bool, melhores);
        QFETCH(bool, medias);
        QVERIFY(Abrir(*janela, *registro, Dado("duas_fases.ini")));
        // Starts unchecked, so this click checks it.
        janela->CK_Correcao->click(); // a checked box stays checked while disabled
        const std::pair<QCheckBox*, bool> alvos[] = {
            {janela->CK_Volta, voltas}, {janela->CK_Melhor, melhores}, {janela->CK_Media, medias}};
        // Clicks only the boxes that differ. For "só médias" Voltas and Melhores go off first, so
        // the window passes through the state without maps, and the dependent boxes must come back
        // once Médias goes on.
        for (const auto& [caixa, marcada] : alvos) {
            if (caixa->isChecked() != marcada) {
                // The pointer is captured under a new name because C++17 does not let a lambda
                // capture a structured binding directly.
                QVERIFY(Esperar_Pagina(*janela, [c = caixa] { c->click(); }));
            }
        }
        // Voltas por Fenda depends on Voltas alone, while Tomada, Time Penalty and Correção need
        // at least one of the three maps.
        const bool algum = voltas || melhores || medias;
        QCOMPARE(janela->CK_Voltas_por_Fenda->isEnabled(), voltas);
        QCOMPARE(janela->CK_Tomada->isEnabled(), algum);
        QCOMPARE(janela->CK_Time_Penalti->isEnabled(), algum);
        QCOMPARE(janela->CK_Correcao->isEnabled(), algum);
        QVERIFY(janela->CK_Correcao->isChecked());
        // These must not depend on the maps: with none on, a disabled map box would leave no way
        // to turn one back on.
        for (QWidget* controle : std::initializer_list<QWidget*>{
                 janela->CK_Volta, janela->CK_Melhor, janela->CK_Media, janela->CK_Progressao,
                 janela->BT_Navegador, janela->BT_Imagem, janela->BT_Abrir}) {
            QVERIFY(controle->isEnabled());
        }
    }

    // The same working file rewritten with other bytes is shown with the new ones, and a page
    // without a character set shows "Versão" right.
    void pagina_reescrita_e_mostrada() {
        const QString pagina = temp.filePath(QStringLiteral("reescrita.htm"));
        // E3 is "ã" in Latin-1 and is not valid UTF-8 in this place, so the word shows right only
        // if the page is read as Latin-1.
        for (const QByteArray& conteudo : {QByteArray("<html><body>primeira Vers\xE3o</body></html>"),
                                           QByteArray("<html><body>segunda Vers\xE3o</body></html>")}) {
            QFile arquivo(pagina);
            QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            arquivo.write(conteudo);
            // Closed before loading, so that all the bytes are in the file when the browser reads
            // it.
            arquivo.close();
            // Both rounds load the same address, so a cached copy would show the first text again
            // in the second round.
            QVERIFY(
                Esperar_Carga(*janela->Browser, [&] { janela->Browser->load(QUrl::fromLocalFile(pagina)); }));
            // Cuts the expected text out of the markup: the opening tags take 12 characters and
            // the closing ones 14, 26 in all. The first page has 41 bytes, which leaves the 15 of
            // "primeira Versão".
            QCOMPARE(Texto_Na_Tela(*janela->Browser),
                     QString::fromLatin1(conteudo.mid(12, conteudo.size() - 26)));
        }
    }

    // The file is named after the race and the view. The space before the parenthesis is dropped,
    // as in "Geral(Finais)", but the one in "Semi A" stays.
    void ver_no_navegador_data() {
        QTest::addColumn<QString>("visao");
        QTest::addColumn<QString>("pagina");
        QTest::addRow("geral das finais") << "Geral (Finais)"
                                          << "duas_fases_Geral(Finais).htm";
        QTest::addRow("corrida") << "Semi A"
                                 << "duas_fases_Semi A.htm";
        QTest::addRow("tomada") << "Tomada"
                                << "duas_fases_Tomada.htm";
    }

    // The page beside the race file goes to the desktop's browser as a file URL; the window keeps
    // its page.
    void ver_no_navegador() {
        QFETCH(QString, visao);
        QFETCH(QString, pagina);
        Recebe_Url navegador;
        // With a handler for the file scheme, Qt calls its "abrir" slot instead of starting the
        // desktop's browser, so the test opens nothing outside and can read the URL.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &navegador, "abrir");
        QVERIFY(Abrir(*janela, *registro, Dado("duas_fases.ini")));
        QVERIFY(Mostrar_Visao(*janela, visao));
        const QUrl mostrada = Endereco_Na_Tela(*janela->Browser);
        janela->BT_Navegador->click();
        // Unset before the checks, since a failed check leaves the function at once.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(navegador.urls, QList<QUrl>{QUrl::fromLocalFile(Dado(pagina))});
        // true selects the browser form of the page, not the one held by the window's working
        // file.
        QCOMPARE(Ler(Dado(pagina)), Pagina_Esperada(*janela, temp, true));
        QCOMPARE(Endereco_Na_Tela(*janela->Browser), mostrada);
        QVERIFY(registro->mensagens.isEmpty());
    }

    // A page that cannot be written beside the race file is reported with its name and the reason.
    void pagina_nao_gravada() {
        // A folder of its own, because it is deleted below and the shared data must survive for
        // other tests.
        QTemporaryDir some;
        const QString corrida = QDir(some.path()).filePath(QStringLiteral("some.ini"));
        QVERIFY(QFile::copy(Dado("duas_fases.ini"), corrida));
        QVERIFY(Abrir(*janela, *registro, corrida));
        // Removed only after the race was loaded, so loading succeeds and the later write is what
        // fails.
        QVERIFY(some.remove());
        janela->BT_Navegador->click();
        const QString esperado = QDir(some.path()).filePath(QStringLiteral("some_Geral(Finais).htm"));
        QCOMPARE(
            registro->mensagens,
            QStringList{
                QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(esperado, Sem_Arquivo())});
    }

    // The picture of the page on display: full content height + 18, the view's width, 8-bit RGB.
    void gravar_imagem() {
        QVERIFY(Abrir(*janela, *registro, Dado("duas_fases.ini")));
        // View size and content height are taken before saving, as saving must leave the view as
        // it was.
        const QSize vista = janela->Browser->size();
        const int conteudo = Altura_Conteudo(*janela->Browser);
        QVERIFY(conteudo > 0);
        // The name has no extension and no PDF filter is chosen, so the window has to add ".png"
        // itself.
        registro->resposta = Dado("imagem_sem_extensao");
        janela->BT_Imagem->click();
        // The suggestion sits beside the race file and joins the race's name with that of the view
        // on display.
        QCOMPARE(registro->sugerido, Dado("duas_fases_Geral(Finais).png"));
        QCOMPARE(registro->filtros, (QStringList{"Imagem PNG (*.png)", "Documento PDF (*.pdf)"}));
        QVERIFY(registro->mensagens.isEmpty());
        QCOMPARE(registro->avisos,
                 QStringList{"Imagem gravada em \"" + Dado("imagem_sem_extensao.png") + "\"."});
        const QByteArray bytes = Ler(Dado("imagem_sem_extensao.png"));
        const SCabecalho_Png cabecalho = Cabecalho_Png(bytes);
        // Colour type 2 is RGB without an alpha channel in the PNG format; an image saved with
        // transparency would have another type.
        QCOMPARE(cabecalho.tipo_cor, 2);
        QCOMPARE(cabecalho.profundidade, 8);
        QCOMPARE(cabecalho.largura, vista.width());
        // A page 900 pixels high, for example, must give a picture of 918.
        QCOMPARE(cabecalho.altura, conteudo + 18);
        QVERIFY(conteudo + 18 != vista.height()); // measured from the page, not taken from the view
        // The size would also be right for a blank picture; finding this red shows that the page
        // was really painted into it.
        QVERIFY(Tem_Cor(QImage::fromData(bytes), qRgb(0xFF, 0x30, 0x30)));
        QCOMPARE(janela->Browser->size(), vista);
    }

    // "Gravar Imagem" with a .pdf name, or the PDF filter and a bare name: an A4 document of the
    // page on display; the view and its page are left as they were.
    void gravar_pdf_data() {
        // The extension decides in any letter case, even without a filter; the filter matters when
        // the name is bare, and the window then appends ".pdf".
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("gravado");
        QTest::addRow("extensao_pdf") << "documento.pdf"
                                      << ""
                                      << "documento.pdf";
        QTest::addRow("extensao_maiuscula") << "DOCUMENTO.PDF"
                                            << ""
                                            << "DOCUMENTO.PDF";
        QTest::addRow("filtro_pdf_sem_extensao") << "sem_extensao"
                                                 << "Documento PDF (*.pdf)"
                                                 << "sem_extensao.pdf";
    }

    void gravar_pdf() {
        QFETCH(QString, resposta);
        QFETCH(QString, filtro);
        QFETCH(QString, gravado);
        QVERIFY(Abrir(*janela, *registro, Dado("duas_fases.ini")));
        const QSize vista = janela->Browser->size();
        const QString texto = Texto_Na_Tela(*janela->Browser);
        // Counting the style elements before and after catches one added for the document and left
        // behind in the page, which the visible text alone would not show.
        const QString contar_estilos = QStringLiteral("document.querySelectorAll('style').length");
        const int estilos = Executar_Script(*janela->Browser, contar_estilos, LIMITE_ESPERA_MS).toInt();
        registro->resposta = Dado(resposta);
        registro->filtro_resposta = filtro;
        janela->BT_Imagem->click();
        QVERIFY2(registro->mensagens.isEmpty(), qPrintable(registro->mensagens.join('\n')));
        QCOMPARE(registro->avisos, QStringList{"Documento gravado em \"" + Dado(gravado) + "\"."});
        const QByteArray pdf = Ler(Dado(gravado));
        // A PDF file starts with this signature, so a picture saved under a .pdf name fails here.
        QVERIFY2(pdf.startsWith("%PDF-"), qPrintable(Dado(gravado)));
        QVERIFY(E_A4(Folha_Pdf(pdf), false));
        // Dropping the four characters of ".pdf" gives the picture's name: "documento.pdf" must
        // not come with a "documento.png".
        QVERIFY(!QFile::exists(Dado(gravado).chopped(4) + QStringLiteral(".png")));
        QCOMPARE(janela->Browser->size(), vista);
        QCOMPARE(Texto_Na_Tela(*janela->Browser), texto);
        QCOMPARE(Executar_Script(*janela->Browser, contar_estilos, LIMITE_ESPERA_MS).toInt(), estilos);
    }

    void gravar_pdf_impossivel() {
        QVERIFY(Abrir(*janela, *registro, Dado("duas_fases.ini")));
        // No test creates the folder "nao", so the write must fail while the name itself remains
        // valid.
        const QString impossivel = Dado("nao/existe.pdf");
        registro->resposta = impossivel;
        janela->BT_Imagem->click();
        QCOMPARE(registro->mensagens,
                 QStringList{QStringLiteral("Não foi possível gravar o documento \"%1\": %2")
                                 .arg(impossivel, Sem_Arquivo())});
    }

    // Qt's own texts in Portuguese: the file dialogs and the buttons of a box.
    void traducao_do_qt() {
        // The default locale is application-wide and outlives the window, so it is remembered here
        // and put back by the guard below.
        const QLocale antes;
        QVERIFY(Carregar_Traducao_Qt(*qApp));
        // The guard also runs when a failed comparison returns early; otherwise the tests that
        // follow would run with the Portuguese texts installed.
        const auto retirar = qScopeGuard([antes] {
            // findChildren returns a list of its own, so deleting the translators while walking
            // through it does not disturb the loop.
            for (QTranslator* traducao : qApp->findChildren<QTranslator*>()) {
                QCoreApplication::removeTranslator(traducao);
                delete traducao;
            }
            QLocale::setDefault(antes);
        });
        // The dialog's "Tipo" column, which Qt's own file leaves in English.
        QCOMPARE(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("Pasta"));
        QFileDialog dialogo(janela.get());
        // Qt's own dialog has the labels looked up below as child widgets; the system's would
        // offer none of them and would not use Qt's translation.
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(dialogo.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(),
                 QStringLiteral("Procurar em:"));
        QCOMPARE(dialogo.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(),
                 QStringLiteral("&Nome do arquivo:"));
        QCOMPARE(dialogo.findChild<QLabel*>(QStringLiteral("fileTypeLabel"))->text(),
                 QStringLiteral("Arquivos do tipo:"));
        // The box is never shown: its buttons exist with their texts as soon as it is constructed.
        QMessageBox caixa(QMessageBox::NoIcon, QStringLiteral("Erro"), QString(),
                          QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No,
                          janela.get());
        QStringList botoes;
        for (const QAbstractButton* botao : caixa.buttons()) {
            // The ampersand marks the shortcut letter and is not part of the visible text.
            botoes.append(botao->text().remove('&'));
        }
        // Button order depends on the platform's style, so the texts are sorted and only the set
        // of them is compared.
        botoes.sort();
        QCOMPARE(botoes, (QStringList{"Cancelar", "Não", "OK", "Sim"}));
    }

    void gravar_imagem_cancelada_ou_impossivel() {
        QVERIFY(Abrir(*janela, *registro, Dado("duas_fases.ini")));
        // First half: a cancelled dialog writes nothing, not even under the suggested name, and
        // shows no message.
        registro->resposta.clear();
        janela->BT_Imagem->click();
        QVERIFY(!QFile::exists(Dado("duas_fases_Geral(Finais).png")));
        QVERIFY(registro->mensagens.isEmpty());
        const QString impossivel = Dado("nao/existe.png");
        registro->resposta = impossivel;
        // Second half: a failed save must leave the view with the size it had, just as a
        // successful one does.
        const QSize vista = janela->Browser->size();
        janela->BT_Imagem->click();
        QCOMPARE(registro->mensagens,
                 QStringList{QStringLiteral("Não foi possível gravar a imagem \"%1\": %2")
                                 .arg(impossivel, Sem_Arquivo())});
        QCOMPARE(janela->Browser->size(), vista);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output is included here, after the class
// definition it depends on.
GR_TESTE_MAIN(Teste_Janela)
#include "janela_test.moc"
