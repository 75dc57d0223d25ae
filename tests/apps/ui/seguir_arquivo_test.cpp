// The window follows its race file: each version saved in place or renamed over it is loaded again
// with the same view, options and scroll position; versions that do not load change nothing.
#include "evento_seguido.h"

#include "race/texto.h"
#include "ui/vigia.h"

#include <QCheckBox>
#include <QSignalSpy>

class Teste_Seguir_Arquivo : public QObject, Base_Evento_Seguido {
    Q_OBJECT

    // The event at 20 heats opened, then one of its views shown.
    bool Abrir_Na_Visao(const QString& titulo) {
        Gravar(Corrida(), Versao_Do_Evento(20));
        return Abrir(*janela, *registro, Corrida()) && Mostrar_Visao(*janela, titulo);
    }

    // A change that must show nothing, then a later good version: the later version's page is the
    // only one shown, so nothing came of the change. `vista`: the change is to the followed file,
    // and the watch reports it before the later version is saved, so that both are taken apart.
    bool So_A_Seguinte(const std::function<void()>& mudar, bool vista, const std::function<void()>& seguinte,
                       const QString& arquivo_seguinte = QString()) {
        QSignalSpy mudancas(janela->Vigia, &Vigia_Arquivo::Mudou);
        QSignalSpy mostradas(janela.get(), &TForm_Principal::Pagina_Mostrada);
        const auto mensagens = registro->mensagens.size();
        const auto erros = registro->erros_padrao.size();
        mudar();
        if (vista && !Esperar_Que([&] { return mudancas.count() == 1; })) {
            return false;
        }
        const bool nada = mostradas.isEmpty() && registro->mensagens.size() == mensagens &&
                          registro->erros_padrao.size() == erros;
        return nada && Esperar_Pagina(*janela, seguinte) && mostradas.count() == 1 &&
               Pagina_Na_Tela() == Pagina_Do_Arquivo(arquivo_seguinte);
    }

private slots:
    void initTestCase() { QVERIFY(Preparar_Pastas()); }
    void init() { QVERIFY(Abrir_Janela()); }
    void cleanup() { janela.reset(); }

    void segue_o_arquivo_data() {
        QTest::addColumn<bool>("renomear");
        QTest::addRow("gravado no lugar") << false;
        QTest::addRow("renomeado por cima") << true;
    }

    void segue_o_arquivo() {
        QFETCH(bool, renomear);
        QVERIFY(Abrir_Na_Visao(QStringLiteral("Semifinal B")));
        QVERIFY(Esperar_Pagina(*janela, [&] { janela->CK_Media->click(); }));
        // As a user would, until the page's own last scroll event is at 120: the engine may put back a
        // position of its own just after a load of the same file, and then the page is scrolled again.
        // The later versions below show that the window kept the place.
        const QString rolar =
            QStringLiteral("if (!window.rolagens) { window.rolagens = []; addEventListener('scroll', () => "
                           "rolagens.push(scrollY)); }"
                           "if (scrollY !== 120) { scrollTo(0, 120); }"
                           "rolagens.length > 0 && rolagens[rolagens.length - 1] === 120 && scrollY === 120");
        QTRY_VERIFY_WITH_TIMEOUT(Executar_Script(*janela->Browser, rolar, LIMITE_ESPERA_MS).toBool(),
                                 LIMITE_ESPERA_MS);
        const QByteArray antes = Pagina_Na_Tela();

        // Twice, so that the watch is shown to survive its own first reload.
        for (const int baterias : {22, 24}) {
            QVERIFY(
                Esperar_Pagina(*janela, [&] { Salvar(Corrida(), Versao_Do_Evento(baterias), renomear); }));
            QCOMPARE(janela->Modelo.Visao_Atual, 1);
            QVERIFY(janela->CK_Media->isChecked());
            QCOMPARE(Pagina_Na_Tela(), Pagina_Do_Arquivo());
            QTRY_COMPARE(Rolagem(*janela->Browser), 120);
        }
        QVERIFY(Pagina_Na_Tela() != antes);
        // The final, not driven yet, fits no phase and says nothing.
        QVERIFY(registro->mensagens.isEmpty() && registro->erros_padrao.isEmpty());
    }

    void versao_que_nao_carrega_e_ignorada_data() {
        QTest::addColumn<QByteArray>("ruim");
        QTest::addRow("gravação pela metade") << Versao_Do_Evento(28).left(40);
        QByteArray conversao = Versao_Do_Evento(28);
        conversao[conversao.indexOf(',', conversao.indexOf("_result_means]"))] = '.';
        QTest::addRow("erro de conversão") << conversao;
        QTest::addRow("arquivo removido") << QByteArray();
    }

    void versao_que_nao_carrega_e_ignorada() {
        QFETCH(QByteArray, ruim);
        QVERIFY(Abrir_Na_Visao(QStringLiteral("Semifinal A")));
        const QByteArray antes = Pagina_Na_Tela();
        const QStringList titulos = Titulos_Visoes(*janela);
        registro->mensagens.clear();
        QByteArray pagina_entre;
        QStringList titulos_entre;
        // Nothing of the bad version, and the next good version is loaded.
        QVERIFY(So_A_Seguinte(
            [&] {
                if (ruim.isEmpty()) {
                    QFile::remove(Corrida());
                } else {
                    Salvar(Corrida(), ruim, false);
                }
            },
            true,
            [&] {
                pagina_entre = Pagina_Na_Tela();
                titulos_entre = Titulos_Visoes(*janela);
                Salvar(Corrida(), Versao_Do_Evento(28), true);
            }));
        QCOMPARE(pagina_entre, antes);
        QCOMPARE(titulos_entre, titulos);
        QCOMPARE(janela->Modelo.Visao_Atual, 0);
        QCOMPARE(Pagina_Na_Tela(), Pagina_Do_Arquivo());
    }

    // A view the new version no longer has gives way to the first one.
    void visao_que_sumiu() {
        QVERIFY(Abrir_Na_Visao(QStringLiteral("Semifinal B")));
        QVERIFY(Esperar_Pagina(*janela, [&] { Salvar(Corrida(), Versao_Do_Evento(12), false); }));
        QCOMPARE(Titulos_Visoes(*janela), (QStringList{"Semifinal A", "Tomada", "Análise"}));
        QCOMPARE(janela->Modelo.Visao_Atual, 0);
        QCOMPARE(Pagina_Na_Tela(), Pagina_Do_Arquivo());
    }

    // Each phase message once per file: a reload shows only the new ones; opening the file again
    // shows them all.
    void mensagens_de_fase_uma_vez() {
        const QString abaixo = QStringLiteral("´Corridas abaixo de semi-finais!!!");
        const QString distribuicao = QStringLiteral("Distribução de pilotos inválida!!!");
        // The races not driven yet (the second semi-final's, the final) fit no phase: no message.
        Gravar(Corrida(), Versao_Do_Evento(8));
        QVERIFY(Abrir(*janela, *registro, Corrida()));
        QCOMPARE(registro->mensagens, QStringList{});
        const QByteArray erradas = Ler(QStringLiteral(GR_DIR_DADOS_UI "/fases_erradas.ini"));
        QVERIFY(Esperar_Pagina(*janela, [&] { Salvar(Corrida(), erradas, true); }));
        QCOMPARE(registro->mensagens, (QStringList{distribuicao, abaixo}));
        QVERIFY(Esperar_Pagina(*janela, [&] { Salvar(Corrida(), erradas + "\r\n", false); }));
        QCOMPARE(registro->mensagens, (QStringList{distribuicao, abaixo}));
        QVERIFY(Abrir(*janela, *registro, Corrida()));
        QCOMPARE(registro->mensagens, (QStringList{distribuicao, abaixo, distribuicao, abaixo}));
    }

    // Another file loaded: the first one is no longer followed.
    void outro_arquivo_para_de_seguir() {
        const QString outro = Dado(QStringLiteral("outro.ini"));
        Gravar(Corrida(), Versao_Do_Evento(28));
        Gravar(outro, Versao_Do_Evento(20));
        QVERIFY(Abrir(*janela, *registro, Corrida()));
        QVERIFY(Abrir(*janela, *registro, outro));
        QVERIFY(So_A_Seguinte([&] { Salvar(Corrida(), Versao_Do_Evento(12), false); }, false,
                              [&] { Salvar(outro, Versao_Do_Evento(22), false); }, outro));
        QCOMPARE(QString::fromStdU16String(janela->Modelo.Arquivo_Corrida), outro);
    }
};

GR_TESTE_MAIN(Teste_Seguir_Arquivo)
#include "seguir_arquivo_test.moc"
