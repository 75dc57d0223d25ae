// Pages kept ready in views of their own: a view switch shows the page already drawn, without a
// load, and only when its bytes are exactly the ones just written; other options or other data
// never bring back a page made before them.
#include "caminhos_teste.h"
#include "evento_seguido.h"

#include "ui/paginas_quentes.h"

#include <QCheckBox>
#include <QCursor>
#include <QHash>
#include <QImage>
#include <QSignalSpy>

class Teste_Paginas_Quentes : public QObject, Base_Evento_Seguido {
    Q_OBJECT

    // The event at that many heats opened, and every view's page made ready.
    bool Abrir_Pronto(int baterias) {
        Gravar(Corrida(), Versao_Do_Evento(baterias));
        return Abrir(*janela, *registro, Corrida()) &&
               Esperar_Que([this] { return !janela->Paginas->Aquecendo_Lista(); });
    }

    static bool Uma_Cor(const QImage& imagem) {
        for (int y = 0; y < imagem.height(); ++y) {
            for (int x = 0; x < imagem.width(); ++x) {
                if (imagem.pixel(x, y) != imagem.pixel(0, 0)) {
                    return false;
                }
            }
        }
        return true;
    }

    // A mark in the document on display: a load puts an unmarked document in its place.
    void Marcar(const QString& marca) {
        Executar_Script(*janela->Browser, QStringLiteral("window.__marca = '%1'; true").arg(marca),
                        LIMITE_ESPERA_MS);
    }
    QString Marca() {
        return Executar_Script(*janela->Browser, QStringLiteral("window.__marca || ''"), LIMITE_ESPERA_MS)
            .toString();
    }

    // As a user would, until the page's own last scroll event is at y: the engine may put back a
    // position of its own just after a load, and then the page is scrolled again.
    bool Rolar(int y) {
        const QString rolar =
            QStringLiteral("if (!window.rolagens) { window.rolagens = []; addEventListener('scroll', () => "
                           "rolagens.push(scrollY)); }"
                           "if (scrollY !== %1) { scrollTo(0, %1); }"
                           "rolagens.length > 0 && rolagens[rolagens.length - 1] === %1 && scrollY === %1")
                .arg(y);
        return Esperar_Que(
            [&] { return Executar_Script(*janela->Browser, rolar, LIMITE_ESPERA_MS).toBool(); });
    }

private slots:
    void initTestCase() { QVERIFY(Preparar_Pastas()); }
    void init() { QVERIFY(Abrir_Janela()); }
    void cleanup() { janela.reset(); }

    // A -> B -> A: A's own document comes back, where the reader left it, without a load.
    void volta_sem_carga() {
        QVERIFY(Abrir_Pronto(20));
        bool carregou = true;
        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Semifinal A"), &carregou));
        QVERIFY(!carregou);
        QCOMPARE(Pagina_Na_Tela(), Pagina_Do_Arquivo());
        const QByteArray pagina_a = Pagina_Na_Tela();
        Marcar(QStringLiteral("A"));
        QVERIFY(Rolar(120));
        // While the user reads A, its neighbours are made ready.
        QVERIFY(Esperar_Que([this] { return !janela->Paginas->Aquecendo_Lista(); }));

        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Semifinal B"), &carregou));
        QVERIFY(!carregou);
        QCOMPARE(Marca(), QString());
        QCOMPARE(Pagina_Na_Tela(), Pagina_Do_Arquivo());
        QVERIFY(Pagina_Na_Tela() != pagina_a);

        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Semifinal A"), &carregou));
        QVERIFY(!carregou);
        QCOMPARE(Marca(), QStringLiteral("A"));
        QCOMPARE(Pagina_Na_Tela(), pagina_a);
        QCOMPARE(Rolagem(*janela->Browser), 120);
        QCOMPARE(janela->Browser->objectName(), QStringLiteral("Browser"));
        QCOMPARE(janela->Browser->geometry(), janela->Paginas->rect());
    }

    // Only the views a user goes to next are kept: the one on display and the one on each side of
    // it. A neighbour comes without a load, a view farther away is loaded when asked for.
    void vizinhas_mantidas() {
        QVERIFY(Abrir_Pronto(20));
        const QStringList titulos = Titulos_Visoes(*janela);
        QCOMPARE(titulos, (QStringList{"Geral", "Semifinal A", "Semifinal B", "Tomada", "Análise"}));
        // On the first view: it and the one below.
        QCOMPARE(janela->Paginas->Quantas(), 2);
        bool carregou = false;
        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Análise"), &carregou));
        QVERIFY(carregou);
        QVERIFY(Esperar_Que([this] { return !janela->Paginas->Aquecendo_Lista(); }));
        QCOMPARE(janela->Paginas->Quantas(), 2);
        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Tomada"), &carregou));
        QVERIFY(!carregou);
        QVERIFY(Esperar_Que([this] { return !janela->Paginas->Aquecendo_Lista(); }));
        QCOMPARE(janela->Paginas->Quantas(), 3);
        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Semifinal B"), &carregou));
        QVERIFY(!carregou);
        QVERIFY(Esperar_Que([this] { return !janela->Paginas->Aquecendo_Lista(); }));
        QCOMPARE(janela->Paginas->Quantas(), 3);
        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Geral"), &carregou));
        QVERIFY(carregou);
        QCOMPARE(Pagina_Na_Tela(), Pagina_Do_Arquivo());
    }

    // A neighbour is on the display as soon as the click is handled, already its own page: views
    // given a new page out of sight once held another, whose frame must never show. Each
    // click comes the moment the window says the neighbour is ready, as a quick reader's would.
    void vizinha_na_tela_sem_quadro_velho() {
        // The big example: pages that take the engine a while to draw.
        Gravar(Corrida(), Ler(QStringLiteral(GR_DIR_EXEMPLOS "/grande.ini")));
        QVERIFY(Abrir(*janela, *registro, Corrida()));
        QVERIFY(Esperar_Que([this] { return !janela->Paginas->Aquecendo_Lista(); }));
        // The display is read back: the splash over the window would be in it.
        QVERIFY(Esperar_Que([this] {
            const QWidgetList todas = QApplication::topLevelWidgets();
            return std::none_of(todas.begin(), todas.end(),
                                [this](const QWidget* w) { return w != janela.get() && w->isVisible(); });
        }));
        janela->activateWindow();
        QCursor::setPos(janela->mapToGlobal(QPoint(0, 0)) - QPoint(20, 20)); // no hover over a page
        // Along the buttons and back: every view is reused for another page on the way.
        const QStringList caminho{"Final A",       "Final B", "Geral (Semis)", "Semifinal A",
                                  "Geral (Semis)", "Final B", "Final A",       "Geral (Finais)"};
        std::vector<QImage> logo;
        for (const QString& titulo : caminho) {
            QVERIFY(Esperar_Que([this] { return !janela->Paginas->Aquecendo_Lista(); }));
            // The click alone, nothing read of the page before the display.
            QSignalSpy mostrada(janela.get(), &TForm_Principal::Pagina_Mostrada);
            Botao_Visao(*janela, titulo)->click();
            QVERIFY2(mostrada.size() == 1 && !mostrada.front().front().toBool(), qPrintable(titulo));
            logo.push_back(Na_Tela(*janela->Paginas));
        }
        // Each page as it looks once settled, the same way along.
        for (qsizetype i = 0; i < caminho.size(); ++i) {
            QVERIFY(Mostrar_Visao(*janela, caminho[i]));
            const QImage assentada =
                Tela_Assentada(*janela->Browser, *janela->Paginas, QDeadlineTimer(LIMITE_ESPERA_MS));
            QVERIFY2(!assentada.isNull(), qPrintable(caminho[i]));
            // On a very busy machine the engine's frame may reach the view a moment after the click:
            // the area is blank for that moment. Another page is never there.
            const QImage& primeira = logo[static_cast<std::size_t>(i)];
            QVERIFY2(primeira == assentada || Uma_Cor(primeira), qPrintable(caminho[i]));
        }
    }

    void opcao_depois_de_pronta_data() {
        QTest::addColumn<QString>("caixa");
        QTest::addRow("Médias") << "CK_Media";
        QTest::addRow("Voltas") << "CK_Volta";
    }

    // A box ticked after the pages were made ready: the page on display and every other view show
    // the new bytes, never a page made with the old options.
    void opcao_depois_de_pronta() {
        QFETCH(QString, caixa);
        QVERIFY(Abrir_Pronto(20));
        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Semifinal B")));
        const QByteArray b_antes = Pagina_Na_Tela();
        Marcar(QStringLiteral("B"));
        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Semifinal A")));
        const QByteArray a_antes = Pagina_Na_Tela();
        Marcar(QStringLiteral("A"));

        QVERIFY(Esperar_Pagina(*janela, [&] { janela->findChild<QCheckBox*>(caixa)->click(); }));
        QVERIFY(Pagina_Na_Tela() != a_antes);
        QCOMPARE(Pagina_Na_Tela(), Pagina_Do_Arquivo());
        QCOMPARE(Marca(), QString());

        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Semifinal B")));
        QVERIFY(Pagina_Na_Tela() != b_antes);
        QCOMPARE(Pagina_Na_Tela(), Pagina_Do_Arquivo());
        QCOMPARE(Marca(), QString());
    }

    // A new version of the file: a view whose page did not change keeps its document and the reader's
    // place without a load; every view whose page changed shows the new bytes, never its old document.
    void versao_nova() {
        QVERIFY(Abrir_Pronto(20));
        QHash<QString, QByteArray> antes;
        const QStringList titulos = Titulos_Visoes(*janela);
        for (const QString& titulo : titulos) {
            QVERIFY(Mostrar_Visao(*janela, titulo));
            antes.insert(titulo, Pagina_Na_Tela());
            Marcar(titulo);
        }
        // Heats 21 and 22 are the second semi-final's: the first one's page stays as it was. Its
        // view was dropped when the last one was on display, two views away: marked again.
        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Semifinal A")));
        QVERIFY(Esperar_Que([this] { return !janela->Paginas->Aquecendo_Lista(); }));
        Marcar(QStringLiteral("Semifinal A"));
        QVERIFY(Rolar(120));
        bool carregou = true;
        QVERIFY(Esperar_Pagina(
            *janela, [&] { Salvar(Corrida(), Versao_Do_Evento(22)); }, &carregou));
        QVERIFY(!carregou);
        QCOMPARE(Pagina_Na_Tela(), Pagina_Do_Arquivo());
        QCOMPARE(Pagina_Na_Tela(), antes.value(QStringLiteral("Semifinal A")));
        QCOMPARE(Marca(), QStringLiteral("Semifinal A"));
        QCOMPARE(Rolagem(*janela->Browser), 120);

        int mudadas = 0;
        for (const QString& titulo : Titulos_Visoes(*janela)) {
            QVERIFY(Mostrar_Visao(*janela, titulo));
            QCOMPARE(Pagina_Na_Tela(), Pagina_Do_Arquivo());
            if (Pagina_Na_Tela() != antes.value(titulo)) {
                ++mudadas;
                QVERIFY2(Marca() != titulo, qPrintable(titulo));
            }
        }
        QVERIFY(mudadas >= 2); // at least the second semi-final and the analysis
    }

    // The view on display with new bytes loads them in place and keeps the reader's place; the
    // page made ready with the old data is never shown again.
    void versao_nova_na_visao_exibida() {
        QVERIFY(Abrir_Pronto(20));
        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Semifinal B")));
        const QByteArray b_antes = Pagina_Na_Tela();
        Marcar(QStringLiteral("B"));
        QVERIFY(Rolar(120));
        bool carregou = false;
        QVERIFY(Esperar_Pagina(
            *janela, [&] { Salvar(Corrida(), Versao_Do_Evento(22)); }, &carregou));
        QVERIFY(carregou);
        QVERIFY(Pagina_Na_Tela() != b_antes);
        QCOMPARE(Pagina_Na_Tela(), Pagina_Do_Arquivo());
        QCOMPARE(Marca(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(Rolagem(*janela->Browser), 120, LIMITE_ESPERA_MS);
        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Semifinal A")));
        QVERIFY(Mostrar_Visao(*janela, QStringLiteral("Semifinal B")));
        QCOMPARE(Pagina_Na_Tela(), Pagina_Do_Arquivo());
        QVERIFY(Pagina_Na_Tela() != b_antes);
    }

    // Another event: none of the first one's views is kept.
    void outro_evento() {
        QVERIFY(Abrir_Pronto(20));
        const QString outro = Dado(QStringLiteral("outro.ini"));
        Gravar(outro, Versao_Do_Evento(12));
        QVERIFY(Abrir(*janela, *registro, outro));
        QCOMPARE(Titulos_Visoes(*janela), (QStringList{"Semifinal A", "Tomada", "Análise"}));
        QVERIFY(Esperar_Que([this] { return !janela->Paginas->Aquecendo_Lista(); }));
        // Its first view and the one below: nothing of the first event.
        QCOMPARE(janela->Paginas->Quantas(), 2);
    }
};

GR_TESTE_MAIN(Teste_Paginas_Quentes)
#include "paginas_quentes_test.moc"
