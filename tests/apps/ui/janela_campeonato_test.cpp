// The championship in the window: its dialog (stages, rules, remembered values), its page in the
// window's browser, "Ver no Navegador" and "Gravar Imagem" on it, and the way back to the events.
#include "ajuda_teste.h"

#include "caminhos_teste.h"
#include "output/publicar.h"
#include "report/visoes.h"
#include "ui/campeonato.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QSpinBox>

#include <algorithm>
#include <vector>

namespace {

// Tests compare this with the whole list of warnings, not with one entry, so it also pins that
// loading the three stages gives exactly one warning.
const QString AVISO_ACENTOS =
    QStringLiteral("nomes que diferem só nos acentos, talvez o mesmo piloto: \"Fábio\" e \"Fabio\"");

// Returns the raw bytes of a pinned file, so a comparison with it covers encoding and line endings
// as well as text.
QByteArray Esperada(const char* nome) {
    return Ler(QStringLiteral(GR_DIR_TESTES "/expected/campeonato/%1").arg(QString::fromLatin1(nome)));
}

// Sends the two events Qt delivers for a real drop, enter first and then the drop itself. Both
// sends are synchronous and the events only point at the mime data, so keeping it on the stack is
// enough as long as it outlives the second send.
void Soltar(QWidget& alvo, const QStringList& arquivos) {
    QMimeData dados_soltos;
    QList<QUrl> urls;
    for (const QString& arquivo : arquivos) {
        urls.append(QUrl::fromLocalFile(arquivo));
    }
    dados_soltos.setUrls(urls);
    const QPoint ponto = alvo.rect().center();
    QDragEnterEvent entrada(ponto, Qt::CopyAction, &dados_soltos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&alvo, &entrada);
    QDropEvent soltura(QPointF(ponto), Qt::CopyAction, &dados_soltos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&alvo, &soltura);
}

} // namespace

// Besides the race files, `dados` holds the stages; pages and pictures land beside them.
class Teste_Campeonato : public QObject, Base_Janela {
    Q_OBJECT

    QTemporaryDir configuracao; // the remembered values

    // The order matters: it gives the stages their numbers E1 to E3, and the last one decides
    // where the page, spreadsheet and picture are written.
    QStringList Copa() const { return {Dado("etapa1.ini"), Dado("etapa2.ini"), Dado("etapa3.ini")}; }

    // The dialog filled in as the user would; the rules of the pinned season unless told otherwise.
    void Preencher(const QStringList& etapas,
                   const QString& pontos = QStringLiteral("25,20,16,13,11,10,9,8,7,6,5,4,3,2,1"),
                   int descartes = 1, int volta_rapida = 1, int previstas = 0, bool e_se = false) {
        // Runs later, when the dialog opens, so it captures copies; references to the parameters
        // would be dangling by then. It stays installed until a test replaces it, and every
        // further click on the championship button fills the dialog the same way.
        registro->preencher = [=](QDialog& dialogo) {
            // An unchecked cast: it holds only while the championship dialog is the one opened
            // with this function installed.
            auto& campeonato = static_cast<TForm_Campeonato&>(dialogo);
            // The dialog starts from the remembered stages and Acrescentar_Etapas appends. Without
            // the clear, a second run in the same test would hold six stages instead of three.
            campeonato.LB_Etapas->clear();
            campeonato.Acrescentar_Etapas(etapas);
            campeonato.ED_Nome->setText(QStringLiteral("Copa \"Clube\" & Amigos"));
            campeonato.ED_Pontos->setText(pontos);
            campeonato.SE_Descartes->setValue(descartes);
            campeonato.SE_Volta_Rapida->setValue(volta_rapida);
            campeonato.SE_Etapas->setValue(previstas);
            campeonato.CK_E_Se->setChecked(e_se);
        };
    }

    // Shows the season under the default rules and tells whether its page arrived. The click is
    // handed over as a function for Esperar_Pagina to make, so the wait and its trigger stay
    // together; use it only where a new page is expected.
    bool Mostrar_Copa() {
        Preencher(Copa());
        return Esperar_Pagina(*janela, [this] { janela->BT_Campeonato->click(); });
    }

private slots:
    void initTestCase() {
        QVERIFY(configuracao.isValid() && temp.isValid() && dados.isValid());
        // Must be set before the first QSettings is created, which happens in init(). On Unix Qt
        // takes the settings folder from this variable, so the tests neither read nor clear the
        // user's own values.
        qputenv("XDG_CONFIG_HOME", configuracao.path().toLocal8Bit());
        qputenv("TEMP", temp.path().toLocal8Bit());
        Copiar_Dados(dados);
        const QDir temporada(QStringLiteral(GR_DIR_TESTES "/core/championship/data/temporada"));
        for (const QString& nome : temporada.entryList(QDir::Files)) {
            // QFile::copy does not overwrite, so a season file with the same name as one of the
            // race files stops the setup here instead of silently replacing it.
            QVERIFY(QFile::copy(temporada.filePath(nome), Dado(nome)));
        }
    }

    void init() {
        // Qt Test calls init() before every test and every data row. The settings are cleared
        // before the window is opened, so a dialog starts from its defaults and not from what an
        // earlier test confirmed with OK.
        QSettings(QStringLiteral("gerador-relatorio"), QStringLiteral("gerador-relatorio")).clear();
        QVERIFY(Abrir_Janela());
    }

    // Only the window goes away between tests. The folders are members of the test object, so
    // files written into `dados` remain for the tests that follow, and those that depend on a file
    // being absent have to remove it first.
    void cleanup() { janela.reset(); }

    // Under "Gravar Imagem", as wide and high as it; usable with nothing loaded. Cancelled, nothing changes.
    void botao_e_dialogo_cancelado() {
        QCOMPARE(janela->BT_Campeonato->geometry(), QRect(0, 38 + 37 + 37, 156, 37));
        QVERIFY(janela->BT_Campeonato->isEnabled());
        janela->BT_Campeonato->click();
        QCOMPARE(registro->dialogos, 1);
        // The browser loads asynchronously, so the address is polled until it matches or the time
        // limit is reached.
        QTRY_COMPARE(Endereco_Na_Tela(*janela->Browser), QUrl(QStringLiteral("about:blank")));
        QVERIFY(!janela->BT_Navegador->isEnabled());
        QVERIFY(!janela->Campeonato_Em_Exibicao());
    }

    void pagina_na_janela() {
        QVERIFY(Mostrar_Copa());
        // The window shows the embedded variant of the page; the one written for the external
        // browser is pinned separately as copa_navegador.htm.
        QCOMPARE(Ler(Pagina_Em_Exibicao()), Esperada("copa_embutida.htm"));
        QVERIFY(Pagina_Em_Exibicao().startsWith(temp.path()));
        QVERIFY(Texto_Na_Tela(*janela->Browser).contains(QStringLiteral("Classificação (3 etapas)")));
        QCOMPARE(registro->avisos, QStringList{AVISO_ACENTOS});
        QVERIFY(registro->mensagens.isEmpty());
        QVERIFY(janela->Campeonato_Em_Exibicao());
        QVERIFY(janela->BT_Navegador->isEnabled());
        QVERIFY(janela->BT_Imagem->isEnabled());
        // findChildren searches the whole tree, including dialogs parented to the window, so the
        // search can also return boxes such as CK_E_Se. Their window() is the dialog, which is how
        // the condition tells them apart.
        for (QCheckBox* caixa : janela->findChildren<QCheckBox*>()) {
            if (caixa->window() == janela.get()) { // the display options, not the dialog's own
                QVERIFY2(!caixa->isEnabled(), qPrintable(caixa->objectName()));
            }
        }
    }

    // Three stages of five and "E se…": the page shows each pilot's chance, and "Ver no Navegador"
    // writes and opens the standings, then the what-if page; each the exporter's --etapas 5 --e-se file.
    void etapas_previstas_e_e_se() {
        Preencher(Copa(), QStringLiteral("25,20,16,13,11,10,9,8,7,6,5,4,3,2,1"), 1, 1, 5, true);
        QVERIFY(Esperar_Pagina(*janela, [this] { janela->BT_Campeonato->click(); }));
        QTemporaryDir saida;
        // Runs the exporter once for each variant of the page. Each run has its own folder because
        // both use the same file names, and the second would overwrite the first.
        for (const auto& [pasta, variante] :
             {std::pair{QStringLiteral("navegador"), QStringList{}},
              std::pair{QStringLiteral("embutida"), QStringList{"--embutida"}}}) {
            QProcess exportador;
            // The arguments repeat what Preencher enters, except the points: they are not passed,
            // so equal files also need the exporter's default list to be the one in the dialog.
            exportador.start(QStringLiteral(GR_EXPORTADOR),
                             QStringList{QStringLiteral("campeonato")} + Copa() +
                                 QStringList{"--saida", QDir(saida.path()).filePath(pasta), "--nome",
                                             "Copa \"Clube\" & Amigos", "--descartes", "1", "--volta-rapida",
                                             "1", "--etapas", "5", "--e-se"} +
                                 variante);
            // Gives false when the program could not be started or is still running after a
            // minute, so the exit code is read only from a finished process.
            QVERIFY(exportador.waitForFinished(60000));
            QCOMPARE(exportador.exitCode(), 0);
        }
        const auto exportado = [&](const QString& variante, const QString& nome) {
            return Ler(QDir(saida.path()).filePath(variante + QStringLiteral("/") + nome));
        };
        QCOMPARE(Ler(Pagina_Em_Exibicao()),
                 exportado(QStringLiteral("embutida"), QStringLiteral("campeonato.htm")));
        QVERIFY(
            Texto_Na_Tela(*janela->Browser).contains(QStringLiteral("basta chegar em 4º na próxima etapa")));
        Recebe_Url navegador;
        // Sends file URLs opened through QDesktopServices to this object instead of a real
        // browser. The handler is removed right after the click, before `navegador` goes out of
        // scope and while no other code can reach it.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &navegador, "abrir");
        janela->BT_Navegador->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The list is compared in order: the standings must be opened before the what-if page.
        QCOMPARE(navegador.urls, (QList<QUrl>{QUrl::fromLocalFile(Dado("campeonato.htm")),
                                              QUrl::fromLocalFile(Dado("campeonato_e_se.htm"))}));
        QCOMPARE(Ler(Dado("campeonato.htm")),
                 exportado(QStringLiteral("navegador"), QStringLiteral("campeonato.htm")));
        QCOMPARE(Ler(Dado("campeonato_e_se.htm")),
                 exportado(QStringLiteral("navegador"), QStringLiteral("campeonato_e_se.htm")));
        // Reads the values back under the same names the window uses; they were stored because the
        // dialog was accepted.
        const QSettings lembrado(QStringLiteral("gerador-relatorio"), QStringLiteral("gerador-relatorio"));
        QCOMPARE(lembrado.value(QStringLiteral("campeonato/etapas_previstas")).toInt(), 5);
        QCOMPARE(lembrado.value(QStringLiteral("campeonato/e_se")).toBool(), true);
        QFile::remove(Dado("campeonato.htm"));
        QFile::remove(Dado("campeonato_e_se.htm"));
    }

    // Both beside the last stage: the browser's variant of the page, and the picture.
    void ver_no_navegador_e_gravar_imagem() {
        QVERIFY(Mostrar_Copa());
        Recebe_Url navegador;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &navegador, "abrir");
        janela->BT_Navegador->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // One address only: with "E se…" unticked no what-if page is opened.
        QCOMPARE(navegador.urls, QList<QUrl>{QUrl::fromLocalFile(Dado("campeonato.htm"))});
        QCOMPARE(Ler(Dado("campeonato.htm")), Esperada("copa_navegador.htm"));
        // Writing the browser's variant must leave the embedded page on display unchanged.
        QCOMPARE(Ler(Pagina_Em_Exibicao()), Esperada("copa_embutida.htm"));
        // The spreadsheet beside it, as the exporter writes it; no pilots' pages unless asked for.
        QVERIFY(
            Ler(Dado("campeonato.csv"))
                .startsWith("\xEF\xBB\xBFPosi\xC3\xA7\xC3\xA3o;Piloto;Total;E1;E2;E3;Descartes;Desempate\r\n"
                            "1;Ana Paula;46;25;;21;E2;\"empatado com Bruno; o R\xC3\xA1pido em 46 pontos; "
                            "\xC3\xA0 frente pelo resultado na \xC3\xBAltima etapa (2\xC2\xBA contra "
                            "5\xC2\xBA)\"\r\n"));
        // Relies on this test running before paginas_dos_pilotos_e_planilhas_das_classes, which
        // leaves a `pilotos` folder in the shared `dados`. Qt Test runs the slots in the order
        // they are declared.
        QVERIFY(!QFileInfo::exists(Dado("pilotos")));

        // Set before the click, because the answer to the save dialog is needed while the click is
        // still being handled. It differs from the suggested name, so the test shows that the
        // chosen path is the one written.
        registro->resposta = Dado("copa.png");
        janela->BT_Imagem->click();
        QCOMPARE(registro->sugerido, Dado("campeonato.png"));
        // In a PNG header colour type 2 is RGB without an alpha channel.
        QCOMPARE(Cabecalho_Png(Ler(Dado("copa.png"))).tipo_cor, 2);
        QVERIFY(registro->mensagens.isEmpty());
    }

    // The view shown afterwards by the title of its button: the event's first view when the file is
    // opened again, the button's own view otherwise.
    void de_volta_aos_eventos_data() {
        QTest::addColumn<bool>("pelo_botao_de_visao");
        QTest::addColumn<QString>("visao");
        QTest::addRow("abrindo uma corrida") << false << "Geral (Finais)";
        QTest::addRow("pelo botão de uma visão") << true << "Semi A";
    }

    void de_volta_aos_eventos() {
        QFETCH(bool, pelo_botao_de_visao);
        QFETCH(QString, visao);
        // The event is loaded first, so that the second row of the data has a view button to go
        // back to without opening any file again.
        QVERIFY(Abrir(*janela, *registro, Dado("duas_fases.ini")));
        QVERIFY(Mostrar_Copa());
        QVERIFY(!janela->CK_Volta->isEnabled());
        if (pelo_botao_de_visao) {
            QVERIFY(Mostrar_Visao(*janela, visao));
        } else {
            QVERIFY(Abrir(*janela, *registro, Dado("duas_fases.ini")));
        }
        QVERIFY(!janela->Campeonato_Em_Exibicao());
        QVERIFY(janela->CK_Volta->isEnabled());
        const std::vector<SBotao_Visao> botoes = Botoes_Visao(janela->Modelo);
        const auto mostrada = std::find_if(botoes.begin(), botoes.end(), [&](const SBotao_Visao& botao) {
            return QString::fromStdU16String(botao.Titulo) == visao;
        });
        // Has to come before the iterator is used: a title with no button gives end(), and QVERIFY
        // then leaves the test.
        QVERIFY(mostrada != botoes.end());
        QCOMPARE(janela->Modelo.Visao_Atual, mostrada->Visao);
        // The expected page is generated from a copy, so nothing the generation does to its model
        // can reach the window's own.
        SModelo copia = janela->Modelo;
        const QString destino = temp.filePath(QStringLiteral("esperada.htm"));
        // Takes the options from the window's check boxes, so the two pages differ only if the
        // window shows another view or still applies championship settings.
        QVERIFY(Gerar_Visao_Em(copia, janela->Modelo.Visao_Atual, false, Opcoes_Das_Caixas(*janela),
                               destino.toStdString())
                    .gravado);
        QCOMPARE(Ler(Pagina_Em_Exibicao()), Ler(destino));
        // The options shape the event's page again.
        QVERIFY(Esperar_Pagina(*janela, [this] { janela->CK_Volta->click(); }));
        QVERIFY(Ler(Pagina_Em_Exibicao()) != Ler(destino));
    }

    // Named with its stage and path; the page on display stays.
    void etapa_que_nao_carrega() {
        QVERIFY(Mostrar_Copa());
        const QByteArray antes = Ler(Pagina_Em_Exibicao());
        // The broken file is second in the list, which is why the message calls it E2.
        Preencher({Dado("etapa1.ini"), Dado("quebrada.ini"), Dado("etapa3.ini")});
        // A plain click without waiting, since no new page is to come.
        janela->BT_Campeonato->click();
        QCOMPARE(
            registro->mensagens,
            QStringList{QStringLiteral("E2 (%1): Arquivo Inválido!!! (não é um arquivo de corrida válido)")
                            .arg(Dado("quebrada.ini"))});
        // Still the single warning from the first, successful run; the failed one adds none.
        QCOMPARE(registro->avisos, QStringList{AVISO_ACENTOS});
        QCOMPARE(Ler(Pagina_Em_Exibicao()), antes);
        QVERIFY(janela->Campeonato_Em_Exibicao());
    }

    // Dropped files and "Adicionar…" append; the buttons move and remove the chosen stage.
    void lista_de_etapas() {
        Gravador gravador(registro);
        // Built directly and never run modally, so the test can press its buttons one at a time
        // and look at the list between them.
        TForm_Campeonato dialogo(gravador, janela.get());
        QCOMPARE(dialogo.Etapas(), QStringList{});
        QVERIFY(!dialogo.BT_Remover->isEnabled());
        Soltar(dialogo, {Dado("etapa1.ini"), Dado("etapa2.ini")});
        // The file dialog's answer has to be in place before "Adicionar…" is pressed. The stage is
        // appended after the two dropped ones, which gives the order of Copa().
        registro->resposta = Dado("etapa3.ini");
        dialogo.BT_Adicionar->click();
        QCOMPARE(registro->filtros, QStringList{"Arquivo LapWarden (*.ini)"});
        QCOMPARE(dialogo.Etapas(), Copa());
        QVERIFY(!dialogo.BT_Descer->isEnabled()); // the last one added is chosen

        // The chosen stage is at index 2 of three, so two steps take it to the top, where moving
        // up is no longer possible.
        dialogo.BT_Subir->click();
        dialogo.BT_Subir->click();
        QVERIFY(!dialogo.BT_Subir->isEnabled());
        // The label follows the position, not the file: etapa3.ini reads "E1" once it is on top.
        QCOMPARE(dialogo.LB_Etapas->item(0)->text(), "E1 - " + QDir::toNativeSeparators(Dado("etapa3.ini")));
        QCOMPARE(dialogo.Etapas(), (QStringList{Dado("etapa3.ini"), Dado("etapa1.ini"), Dado("etapa2.ini")}));
        dialogo.BT_Descer->click();
        QCOMPARE(dialogo.Etapas(), (QStringList{Dado("etapa1.ini"), Dado("etapa3.ini"), Dado("etapa2.ini")}));
        // The choice has moved along with the stage: etapa3.ini went from index 0 to 1 and is
        // still chosen, so it is the one removed and the other two keep their order.
        dialogo.BT_Remover->click();
        QCOMPARE(dialogo.Etapas(), (QStringList{Dado("etapa1.ini"), Dado("etapa2.ini")}));
    }

    // OK keeps the values for the next run, Cancel does not; the window starts from them.
    void valores_lembrados() {
        Gravador gravador(registro);
        {
            TForm_Campeonato dialogo(gravador);
            QCOMPARE(dialogo.ED_Nome->text(), QStringLiteral("Campeonato"));
            QCOMPARE(dialogo.ED_Pontos->text(), QStringLiteral("25,20,16,13,11,10,9,8,7,6,5,4,3,2,1"));
            QCOMPARE(dialogo.SE_Descartes->value(), 0);
            QCOMPARE(dialogo.SE_Volta_Rapida->value(), 0);
            dialogo.Acrescentar_Etapas(Copa());
            dialogo.ED_Nome->setText(QStringLiteral("Copa \"Clube\" & Amigos"));
            dialogo.SE_Descartes->setValue(1);
            dialogo.SE_Volta_Rapida->setValue(1);
            // Clicking the button accepts the dialog although it was never shown, and accepting is
            // what stores the values.
            dialogo.BB_Confirmar->button(QDialogButtonBox::Ok)->click();
            QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        }
        {
            TForm_Campeonato dialogo(gravador);
            QCOMPARE(dialogo.Etapas(), Copa());
            QCOMPARE(dialogo.ED_Nome->text(), QStringLiteral("Copa \"Clube\" & Amigos"));
            QCOMPARE(dialogo.SE_Descartes->value(), 1);
            // From here on the dialog differs from what is stored, with three discards and no
            // stages; cancelling must drop both changes.
            dialogo.SE_Descartes->setValue(3);
            dialogo.LB_Etapas->clear();
            dialogo.BB_Confirmar->button(QDialogButtonBox::Cancel)->click();
        }
        // Changes nothing in the dialog, so the window's run uses purely the remembered values.
        // Had the cancelled ones been kept, the page could not equal the pinned one, which has
        // three stages and one discard.
        registro->preencher = [](QDialog&) {};
        QVERIFY(Esperar_Pagina(*janela, [this] { janela->BT_Campeonato->click(); }));
        QCOMPARE(Ler(Pagina_Em_Exibicao()), Esperada("copa_embutida.htm"));
    }

    // "Classes…" picks the roster; the page gains the class tables and, when asked, the records.
    // A roster that cannot be read is named in a box and the page on display stays.
    void classes_e_recordes() {
        QVERIFY(Mostrar_Copa());
        const QByteArray antes = Ler(Pagina_Em_Exibicao());
        QFile roster(Dado("classes.csv"));
        QVERIFY(roster.open(QIODevice::WriteOnly));
        // The literal is split after \xA1 because a hex escape takes every hex digit that follows,
        // and the "b" of "bio" would be read as part of it.
        roster.write("Piloto;Classe\r\nAna Paula;Pro\r\nF\xC3\xA1"
                     "bio;Novatos\r\n");
        roster.close();
        {
            Gravador gravador(registro);
            TForm_Campeonato dialogo(gravador, janela.get());
            registro->resposta = Dado("classes.csv");
            dialogo.BT_Classes->click();
            QCOMPARE(registro->filtros.value(0), QStringLiteral("Classes dos pilotos (*.csv)"));
            QCOMPARE(dialogo.Classes(), QDir::toNativeSeparators(Dado("classes.csv")));
        }
        // Sets no name, points or discards; those come from the values Mostrar_Copa confirmed. It
        // stays installed for the two later clicks, which read the same path after the file has
        // been rewritten.
        registro->preencher = [this](QDialog& dialogo) {
            auto& campeonato = static_cast<TForm_Campeonato&>(dialogo);
            campeonato.LB_Etapas->clear();
            campeonato.Acrescentar_Etapas(Copa());
            campeonato.ED_Classes->setText(Dado("classes.csv"));
            campeonato.CK_Recordes->setChecked(true);
        };
        QVERIFY(Esperar_Pagina(*janela, [this] { janela->BT_Campeonato->click(); }));
        const QString texto = Texto_Na_Tela(*janela->Browser);
        QVERIFY(texto.contains(QStringLiteral("Classificação da classe Pro (3 etapas)")));
        QVERIFY(texto.contains(QStringLiteral("Classificação da classe Novatos (3 etapas)")));
        QVERIFY(texto.contains(QStringLiteral("Melhor volta de cada piloto")));
        // The leading line break shows that this notice follows another in the same box. The
        // roster names only Ana Paula and Fábio, so pilots such as Bruno are left without a class.
        QVERIFY(registro->avisos.last().contains(QStringLiteral("\npilotos em nenhuma classe: ")));

        QVERIFY(roster.open(QIODevice::WriteOnly));
        roster.write("Nome;Classe\r\n");
        roster.close();
        const QByteArray mostrada = Ler(Pagina_Em_Exibicao());
        // Makes sure the class tables did change the page; otherwise the comparisons with
        // `mostrada` below could not tell it from the first page.
        QVERIFY(mostrada != antes);
        janela->BT_Campeonato->click();
        QCOMPARE(registro->mensagens,
                 QStringList{QStringLiteral(
                     "classes.csv: linha 1 do arquivo de classes: o cabeçalho deve ser \"Piloto;Classe\"")});
        QCOMPARE(Ler(Pagina_Em_Exibicao()), mostrada);

        // A class none of whose pilots drove: named in a box, and again the page stays.
        QVERIFY(roster.open(QIODevice::WriteOnly));
        roster.write("Piloto;Classe\r\nAna Paula;Pro\r\nNingu\xC3\xA9m;Novatos\r\n");
        roster.close();
        janela->BT_Campeonato->click();
        // Looks at the last message because the one about the header is still in the list.
        QCOMPARE(registro->mensagens.last(),
                 QStringLiteral("classes.csv: a classe \"Novatos\" ficou sem nenhum piloto da temporada; "
                                "confira os nomes no arquivo de classes"));
        QCOMPARE(Ler(Pagina_Em_Exibicao()), mostrada);
    }

    // "Páginas dos pilotos" ticked, with the classes and the records: "Ver no Navegador" writes beside
    // the last stage the files the exporter writes for the same season and options, byte for byte.
    void paginas_dos_pilotos_e_planilhas_das_classes() {
        const QString roster = Dado(QStringLiteral("classes_copa.csv"));
        QFile arquivo(roster);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        // Covers the awkward names: Bruno's contains the separator and has to be quoted, while the
        // quotes inside Carla's field are taken literally. Fábio and Fabio are separate pilots, so
        // each needs its own row.
        arquivo.write(
            "Piloto;Classe\r\nAna Paula;Pro\r\nCarla \"Turbo\";Pro\r\n\"Bruno; o R\xC3\xA1pido\";Pro\r\n"
            "F\xC3\xA1"
            "bio;Novatos\r\nFabio;Novatos\r\n");
        arquivo.close();
        Preencher(Copa());
        // A copy is taken before the function is replaced; calling registro->preencher from inside
        // the new one would make it call itself without end.
        const auto preencher_copa = registro->preencher;
        registro->preencher = [=](QDialog& dialogo) {
            preencher_copa(dialogo);
            auto& campeonato = static_cast<TForm_Campeonato&>(dialogo);
            campeonato.ED_Classes->setText(roster);
            campeonato.CK_Recordes->setChecked(true);
            campeonato.CK_Pilotos->setChecked(true);
        };
        QVERIFY(Esperar_Pagina(*janela, [this] { janela->BT_Campeonato->click(); }));
        const QString texto = Texto_Na_Tela(*janela->Browser);
        QVERIFY(texto.contains(QStringLiteral("Classificação da classe Pro (3 etapas)")));
        QVERIFY(texto.contains(QStringLiteral("Classificação da classe Novatos (3 etapas)")));
        {
            // A fresh dialog, filled in by nobody, shows what the accepted run has stored.
            Gravador gravador(registro);
            TForm_Campeonato lembrado(gravador);
            QVERIFY(lembrado.CK_Pilotos->isChecked());
            QCOMPARE(lembrado.Classes(), roster);
        }

        Recebe_Url navegador;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &navegador, "abrir");
        janela->BT_Navegador->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(navegador.urls, QList<QUrl>{QUrl::fromLocalFile(Dado("campeonato.htm"))});
        QVERIFY(registro->mensagens.isEmpty());
        // The pinned pages of the season: the standings with links, and the first pilot's.
        QCOMPARE(Ler(Dado("campeonato.htm")), Esperada("copa_classes_navegador.htm"));
        QCOMPARE(Ler(Dado("pilotos/Ana Paula.htm")), Esperada("piloto_navegador.htm"));
        // Worked out by hand from the overall table: among the three, all on 46 with one discard, one
        // win and one second kept each; E3 (Carla 1st, Ana 2nd, Bruno 3rd) settles it, and each row
        // says so of its neighbours.
        QCOMPARE(
            Ler(Dado("campeonato_Pro.csv")),
            QByteArray(
                "\xEF\xBB\xBFPosi\xC3\xA7\xC3\xA3o;Piloto;Total;E1;E2;E3;Descartes;Desempate\r\n"
                "1;\"Carla \"\"Turbo\"\"\";46;16;21;25;E1;\"empatado com Ana Paula em 46 pontos; "
                "\xC3\xA0 frente pelo resultado na \xC3\xBAltima etapa (1\xC2\xBA contra 2\xC2\xBA)\"\r\n"
                "2;Ana Paula;46;25;;21;E2;\"empatado com Carla \"\"Turbo\"\" e Bruno; o R\xC3\xA1pido em "
                "46 pontos; atr\xC3\xA1s de Carla \"\"Turbo\"\" pelo resultado na \xC3\xBAltima etapa "
                "(2\xC2\xBA contra 1\xC2\xBA); \xC3\xA0 frente de Bruno; o R\xC3\xA1pido pelo resultado "
                "na \xC3\xBAltima etapa (2\xC2\xBA contra 3\xC2\xBA)\"\r\n"
                "3;\"Bruno; o R\xC3\xA1pido\";46;21;25;16;E3;\"empatado com Ana Paula em 46 pontos; "
                "atr\xC3\xA1s pelo resultado na \xC3\xBAltima etapa (3\xC2\xBA contra 2\xC2\xBA)\"\r\n"));

        QTemporaryDir saida;
        QProcess exportador;
        exportador.start(QStringLiteral(GR_EXPORTADOR),
                         QStringList{QStringLiteral("campeonato")} + Copa() +
                             QStringList{"--saida", saida.path(), "--nome", "Copa \"Clube\" & Amigos",
                                         "--descartes", "1", "--volta-rapida", "1", "--classes", roster,
                                         "--recordes", "--pilotos"});
        QVERIFY(exportador.waitForFinished(180000));
        QCOMPARE(exportador.exitCode(), 0);
        const QStringList escritos =
            QString::fromUtf8(exportador.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // The exact count also keeps the loop below from passing on an empty or shortened list.
        QCOMPARE(escritos.size(), 4 + 7);
        for (const QString& escrito : escritos) {
            // The path relative to the exporter's folder, subfolder included, names the matching
            // file beside the stages.
            const QString nome = QDir(saida.path()).relativeFilePath(escrito);
            // QVERIFY2 is used so that a failure gives the name of the differing file.
            QVERIFY2(Ler(Dado(nome)) == Ler(escrito), qPrintable(nome));
        }
    }

    // A roster beside the stages under a class spreadsheet's name: "Ver no Navegador" says so and
    // writes nothing, the roster stays as it was.
    void saida_sobre_o_arquivo_de_classes() {
        // The name is the one the spreadsheet of class Pro gets, so the roster is at once an input
        // and a planned output.
        const QString roster = Dado(QStringLiteral("campeonato_Pro.csv"));
        const QByteArray conteudo("Piloto;Classe\r\nAna Paula;Pro\r\n");
        QFile arquivo(roster);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(conteudo);
        arquivo.close();
        // Earlier tests may have left this page in the shared folder; without removing it, the
        // check at the end could not show that nothing was written.
        QFile::remove(Dado("campeonato.htm"));
        Preencher(Copa());
        const auto preencher_copa = registro->preencher;
        registro->preencher = [=](QDialog& dialogo) {
            preencher_copa(dialogo);
            static_cast<TForm_Campeonato&>(dialogo).ED_Classes->setText(roster);
        };
        // Showing the page still works, because it is written to the temporary folder; the clash
        // arises only when the files go beside the last stage.
        QVERIFY(Esperar_Pagina(*janela, [this] { janela->BT_Campeonato->click(); }));
        // Emptied so that the comparison below sees only what "Ver no Navegador" reports.
        registro->mensagens.clear();
        Recebe_Url navegador;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &navegador, "abrir");
        janela->BT_Navegador->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        const QString caminho = QDir::toNativeSeparators(roster);
        QCOMPARE(
            registro->mensagens,
            QStringList{QStringLiteral("Erro: o arquivo de saída %1 é o arquivo de entrada %1; nada foi "
                                       "gravado: escolha outra pasta de saída ou dê outro nome à entrada")
                            .arg(caminho)});
        QVERIFY(navegador.urls.isEmpty());
        QCOMPARE(Ler(roster), conteudo);
        QVERIFY(!QFile::exists(Dado("campeonato.htm")));
        QFile::remove(roster);
    }

    // Each row breaks one rule and keeps the other fields valid, so the message can come only from
    // that rule. In the last row, for example, the points are fine but 1 planned stage is fewer
    // than the 2 chosen.
    void recusado_data() {
        QTest::addColumn<QStringList>("etapas");
        QTest::addColumn<QString>("pontos");
        QTest::addColumn<int>("previstas");
        QTest::addColumn<QString>("mensagem");
        QTest::addRow("sem etapas") << QStringList{} << "10,5" << 0 << "Escolha ao menos uma etapa.";
        const QString pontos =
            QStringLiteral("Pontos inválidos: escreva os pontos das posições 1, 2, 3… como números "
                           "inteiros de 0 a 999999999 separados por vírgulas "
                           "(25,20,16,13,11,10,9,8,7,6,5,4,3,2,1).");
        QTest::addRow("pontos com ponto e vírgula") << QStringList{"etapa1.ini"} << "25;20" << 0 << pontos;
        QTest::addRow("pontos vazios") << QStringList{"etapa1.ini"} << "" << 0 << pontos;
        QTest::addRow("menos etapas previstas que escolhidas")
            << QStringList{"etapa1.ini", "etapa2.ini"} << "10,5" << 1
            << "Etapas previstas 1: o campeonato já tem 2 etapas; diga quantas a temporada terá ao todo";
    }

    // The dialog stays open with a box, and nothing is remembered.
    void recusado() {
        QFETCH(QStringList, etapas);
        QFETCH(QString, pontos);
        QFETCH(int, previstas);
        QFETCH(QString, mensagem);
        QStringList caminhos;
        // The rows hold bare file names, which become full paths only here.
        for (const QString& etapa : etapas) {
            caminhos.append(Dado(etapa));
        }
        Preencher(caminhos, pontos, 1, 1, previstas);
        janela->BT_Campeonato->click();
        QCOMPARE(registro->mensagens, QStringList{mensagem});
        // The box must belong to the dialog, not to the main window, since the dialog is still
        // open beneath it.
        QCOMPARE(registro->donos.value(0), static_cast<QWidget*>(janela->Form_Campeonato));
        QVERIFY(!janela->Campeonato_Em_Exibicao());
        QTRY_COMPARE(Endereco_Na_Tela(*janela->Browser), QUrl(QStringLiteral("about:blank")));
        // init() cleared the settings, so the key could be present only if the refused run had
        // stored it.
        QVERIFY(!QSettings(QStringLiteral("gerador-relatorio"), QStringLiteral("gerador-relatorio"))
                     .contains(QStringLiteral("campeonato/pontos")));
    }
};

GR_TESTE_MAIN(Teste_Campeonato)
#include "janela_campeonato_test.moc"
