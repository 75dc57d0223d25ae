/*
 * Lets the user pick a championship's stage files and scoring rules, and hands them over through
 * getters that read the widgets directly. The list rows are the single record of the stages: the
 * path sits in each item's user data, and the visible text is rebuilt from the row number whenever
 * the order may have changed. Construction ends by loading the last saved values from QSettings;
 * confirming validates the fields, saves them and then closes with success, while cancelling saves
 * nothing. Message boxes and file pickers go through the Dialogos object given at construction.
 */
#include "ui/campeonato.h"

#include "championship/temporada.h"
#include "ui/ambiente.h"
#include "ui/dialogos.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int MAXIMO_SPIN = static_cast<int>(MAX_NUMERO_REGRA);

// QSettings can be neither copied nor moved, so this relies on the returned temporary being built
// directly in the caller's variable. Holding it in a named local first would not compile.
QSettings Configuracao() {
    return QSettings(QStringLiteral("gerador-relatorio"), QStringLiteral("gerador-relatorio"));
}

// The default points come from a default-built SRegras, the same object Regras falls back on, so
// the text offered in the field and the fallback rules cannot drift apart.
QString Pontos_Padrao() {
    return QString::fromStdU16String(Escrever_Pontos(SRegras{}.Pontos));
}

} // namespace

// Keeps a reference to dialogos, which therefore has to outlive this dialog. The child widgets
// belong to the dialog through their Qt parent and are not deleted by hand. Ler_Configuracao has
// to stay last, because it fills the fields and, through Atualizar_Botoes, touches the buttons, so
// they must all exist by then.
TForm_Campeonato::TForm_Campeonato(Dialogos& dialogos, QWidget* pai) : QDialog(pai), Interacao(dialogos) {
    setObjectName(QStringLiteral("Form_Campeonato"));
    setWindowTitle(QStringLiteral("Campeonato"));
    setFont(Tahoma(11));
    setAcceptDrops(true);

    LB_Etapas = new QListWidget(this);
    LB_Etapas->setMinimumSize(460, 150);
    // Dropped files are taken by the dialog; the list only shows them.
    LB_Etapas->setAcceptDrops(false);
    BT_Adicionar = new QPushButton(QStringLiteral("Adicionar…"), this);
    BT_Remover = new QPushButton(QStringLiteral("Remover"), this);
    BT_Subir = new QPushButton(QStringLiteral("Subir"), this);
    BT_Descer = new QPushButton(QStringLiteral("Descer"), this);
    ED_Nome = new QLineEdit(this);
    ED_Pontos = new QLineEdit(this);
    ED_Pontos->setToolTip(
        QStringLiteral("Pontos das posições 1, 2, 3… separados por vírgulas; as demais valem 0"));
    SE_Descartes = new QSpinBox(this);
    // The ranges are set before any stored value is loaded, so setValue clamps whatever the
    // settings hold: a stored -3 would show as 0.
    SE_Descartes->setRange(0, MAXIMO_SPIN);
    SE_Descartes->setToolTip(
        QStringLiteral("Piores resultados de cada piloto que não contam; etapa ausente vale 0"));
    SE_Volta_Rapida = new QSpinBox(this);
    SE_Volta_Rapida->setRange(0, MAXIMO_SPIN);
    SE_Volta_Rapida->setToolTip(QStringLiteral("Pontos extras de quem fez a volta mais rápida da etapa"));
    SE_Etapas = new QSpinBox(this);
    SE_Etapas->setRange(0, MAXIMO_SPIN);
    // Shown in place of the number at the range's minimum, which is 0; value() still returns 0,
    // the figure that stands for "not said".
    SE_Etapas->setSpecialValueText(QStringLiteral("não dizer"));
    SE_Etapas->setToolTip(
        QStringLiteral("Quantas etapas a temporada terá; enquanto faltarem etapas, a página "
                       "diz a chance de título de cada piloto"));
    ED_Classes = new QLineEdit(this);
    ED_Classes->setToolTip(QStringLiteral("Arquivo CSV com a linha Piloto;Classe e depois um piloto e a sua "
                                          "classe por linha; vazio: sem classes"));
    BT_Classes = new QPushButton(QStringLiteral("Classes…"), this);
    CK_Recordes = new QCheckBox(QStringLiteral("Mostrar os recordes da temporada"), this);
    CK_Pilotos = new QCheckBox(QStringLiteral("Páginas dos pilotos"), this);
    CK_Pilotos->setToolTip(QStringLiteral("\"Ver no Navegador\" grava também uma página por piloto "
                                          "(pilotos/<nome>.htm), ligada aos nomes na página"));
    CK_E_Se = new QCheckBox(QStringLiteral("E se… (a temporada com outras regras)"), this);
    CK_E_Se->setToolTip(QStringLiteral("\"Ver no Navegador\" grava e abre também campeonato_e_se.htm: a "
                                       "temporada refeita com outras tabelas de pontos e descartes"));
    BB_Confirmar = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    BB_Confirmar->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    BB_Confirmar->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));

    // Both pickers are built once and reused, so when no directory is set before opening they stay
    // where they were. ReadOnly keeps the user from renaming, deleting or creating folders from
    // inside the picker.
    AddDialog = new QFileDialog(this);
    AddDialog->setAcceptMode(QFileDialog::AcceptOpen);
    AddDialog->setFileMode(QFileDialog::ExistingFiles);
    AddDialog->setNameFilter(QStringLiteral("Arquivo LapWarden (*.ini)"));
    AddDialog->setOption(QFileDialog::ReadOnly);
    ClassesDialog = new QFileDialog(this);
    ClassesDialog->setAcceptMode(QFileDialog::AcceptOpen);
    ClassesDialog->setFileMode(QFileDialog::ExistingFile);
    ClassesDialog->setNameFilter(QStringLiteral("Classes dos pilotos (*.csv)"));
    ClassesDialog->setOption(QFileDialog::ReadOnly);

    // The first member is a plain QObject pointer so that widgets and file dialogs fit in one
    // table. The names are what findChild looks up; a new public widget needs its own row here to
    // be found that way.
    const std::pair<QObject*, const char*> nomes[] = {
        {LB_Etapas, "LB_Etapas"},       {BT_Adicionar, "BT_Adicionar"}, {BT_Remover, "BT_Remover"},
        {BT_Subir, "BT_Subir"},         {BT_Descer, "BT_Descer"},       {ED_Nome, "ED_Nome"},
        {ED_Pontos, "ED_Pontos"},       {SE_Descartes, "SE_Descartes"}, {SE_Volta_Rapida, "SE_Volta_Rapida"},
        {BB_Confirmar, "BB_Confirmar"}, {AddDialog, "AddDialog"},       {ED_Classes, "ED_Classes"},
        {BT_Classes, "BT_Classes"},     {CK_Recordes, "CK_Recordes"},   {ClassesDialog, "ClassesDialog"},
        {CK_Pilotos, "CK_Pilotos"},     {SE_Etapas, "SE_Etapas"},       {CK_E_Se, "CK_E_Se"}};
    for (const auto& [objeto, nome] : nomes) {
        objeto->setObjectName(QString::fromLatin1(nome));
    }

    auto* etapas = new QGridLayout;
    etapas->addWidget(new QLabel(QStringLiteral("Etapas, na ordem do campeonato (E1, E2, …):"), this), 0, 0,
                      1, 2);
    // The list spans rows 1 to 5 while the buttons take rows 1 to 4. The empty row 5 gets the
    // stretch, so extra height goes below the buttons instead of spreading them apart.
    etapas->addWidget(LB_Etapas, 1, 0, 5, 1);
    etapas->addWidget(BT_Adicionar, 1, 1);
    etapas->addWidget(BT_Remover, 2, 1);
    etapas->addWidget(BT_Subir, 3, 1);
    etapas->addWidget(BT_Descer, 4, 1);
    etapas->setRowStretch(5, 1);

    auto* regras = new QFormLayout;
    regras->addRow(QStringLiteral("Nome:"), ED_Nome);
    regras->addRow(QStringLiteral("Pontos por posição:"), ED_Pontos);
    regras->addRow(QStringLiteral("Descartes:"), SE_Descartes);
    regras->addRow(QStringLiteral("Volta mais rápida (pontos):"), SE_Volta_Rapida);
    regras->addRow(QStringLiteral("Etapas previstas:"), SE_Etapas);
    auto* classes = new QHBoxLayout;
    classes->addWidget(ED_Classes, 1);
    classes->addWidget(BT_Classes);
    regras->addRow(QStringLiteral("Classes:"), classes);
    regras->addRow(QString(), CK_Recordes);
    regras->addRow(QString(), CK_Pilotos);
    regras->addRow(QString(), CK_E_Se);

    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(etapas);
    coluna->addLayout(regras);
    coluna->addWidget(BB_Confirmar);

    connect(BT_Adicionar, &QPushButton::clicked, this, &TForm_Campeonato::BT_Adicionar_Click);
    connect(BT_Classes, &QPushButton::clicked, this, &TForm_Campeonato::BT_Classes_Click);
    connect(BT_Remover, &QPushButton::clicked, this, [this] {
        // takeItem gives up ownership, hence the delete; with no current row it returns null and
        // the delete does nothing. The labels are refreshed after the item has gone, since the
        // rows below it have moved up by one.
        delete LB_Etapas->takeItem(LB_Etapas->currentRow());
        Atualizar_Botoes();
    });
    connect(BT_Subir, &QPushButton::clicked, this, [this] { Mover(-1); });
    connect(BT_Descer, &QPushButton::clicked, this, [this] { Mover(1); });
    // Selecting another row changes which buttons make sense. The signal's row argument is
    // dropped, and Atualizar_Botoes asks the list itself.
    connect(LB_Etapas, &QListWidget::currentRowChanged, this, &TForm_Campeonato::Atualizar_Botoes);
    connect(BB_Confirmar, &QDialogButtonBox::accepted, this, &TForm_Campeonato::accept);
    connect(BB_Confirmar, &QDialogButtonBox::rejected, this, &TForm_Campeonato::reject);
    Ler_Configuracao();
}

QStringList TForm_Campeonato::Etapas() const {
    QStringList arquivos;
    for (int i = 0; i < LB_Etapas->count(); ++i) {
        // The path comes from the user data because the item's text also carries the stage label
        // and native separators.
        arquivos.append(LB_Etapas->item(i)->data(Qt::UserRole).toString());
    }
    return arquivos;
}

void TForm_Campeonato::Acrescentar_Etapas(const QStringList& arquivos) {
    for (const QString& arquivo : arquivos) {
        // Made absolute before it is kept, so a relative path still points to the same file when
        // the saved list is loaded by a run started in another folder.
        const QString caminho = QFileInfo(arquivo).absoluteFilePath();
        // Giving the list as parent appends the item at once, after the existing rows. Repeated
        // files are not filtered: the same path added twice makes two stages.
        auto* item = new QListWidgetItem(LB_Etapas);
        item->setData(Qt::UserRole, caminho);
    }
    if (!arquivos.isEmpty()) {
        LB_Etapas->setCurrentRow(LB_Etapas->count() - 1);
    }
    // Needed even when nothing was added: an empty list changes no current row, so no signal would
    // set the buttons.
    Atualizar_Botoes();
}

// The rules as the core reads them from the dialog's fields.
static SRegras_Lidas Regras_Lidas(const QLineEdit& pontos, const QSpinBox& descartes, const QSpinBox& volta) {
    // Ler_Regras takes text for all three rules, so the spin box numbers are written back as plain
    // digits, 5 becoming "5".
    return Ler_Regras(pontos.text().toStdU16String(), QString::number(descartes.value()).toStdU16String(),
                      QString::number(volta.value()).toStdU16String());
}

SRegras TForm_Campeonato::Regras() const {
    // The fallback replaces the whole set: if the reading fails, discards and fastest-lap points
    // return to their defaults along with the points list. The planned stages are set afterwards
    // and so keep the field's value. accept checks the reading itself, because this method hides a
    // failure.
    SRegras regras = Regras_Lidas(*ED_Pontos, *SE_Descartes, *SE_Volta_Rapida).Regras.value_or(SRegras{});
    regras.Etapas_Planejadas = static_cast<uint32_t>(SE_Etapas->value());
    return regras;
}

QString TForm_Campeonato::Nome() const {
    return QString::fromStdU16String(Nome_Do_Campeonato(ED_Nome->text().toStdU16String()));
}

QString TForm_Campeonato::Classes() const {
    return ED_Classes->text().trimmed();
}

bool TForm_Campeonato::Recordes() const {
    return CK_Recordes->isChecked();
}

bool TForm_Campeonato::Pilotos() const {
    return CK_Pilotos->isChecked();
}

bool TForm_Campeonato::E_Se() const {
    return CK_E_Se->isChecked();
}

void TForm_Campeonato::Ler_Configuracao() {
    QSettings configuracao = Configuracao();
    configuracao.beginGroup(QStringLiteral("campeonato"));
    // Cleared first because Acrescentar_Etapas only appends; a second load would otherwise double
    // the stages.
    LB_Etapas->clear();
    Acrescentar_Etapas(configuracao.value(QStringLiteral("etapas")).toStringList());
    ED_Nome->setText(
        configuracao
            .value(QStringLiteral("nome"), QString::fromStdU16String(std::u16string(NOME_CAMPEONATO_PADRAO)))
            .toString());
    // The defaults apply only when a key is absent; a text saved as empty comes back empty.
    ED_Pontos->setText(configuracao.value(QStringLiteral("pontos"), Pontos_Padrao()).toString());
    SE_Descartes->setValue(configuracao.value(QStringLiteral("descartes"), 0).toInt());
    SE_Volta_Rapida->setValue(configuracao.value(QStringLiteral("volta_rapida"), 0).toInt());
    ED_Classes->setText(configuracao.value(QStringLiteral("classes")).toString());
    CK_Recordes->setChecked(configuracao.value(QStringLiteral("recordes"), false).toBool());
    CK_Pilotos->setChecked(configuracao.value(QStringLiteral("pilotos"), false).toBool());
    SE_Etapas->setValue(configuracao.value(QStringLiteral("etapas_previstas"), 0).toInt());
    CK_E_Se->setChecked(configuracao.value(QStringLiteral("e_se"), false).toBool());
}

void TForm_Campeonato::Gravar_Configuracao() const {
    QSettings configuracao = Configuracao();
    configuracao.beginGroup(QStringLiteral("campeonato"));
    configuracao.setValue(QStringLiteral("etapas"), Etapas());
    // The text is saved as typed, whereas Nome returns it after Nome_Do_Campeonato has processed
    // it.
    configuracao.setValue(QStringLiteral("nome"), ED_Nome->text());
    configuracao.setValue(QStringLiteral("pontos"), ED_Pontos->text());
    configuracao.setValue(QStringLiteral("descartes"), SE_Descartes->value());
    configuracao.setValue(QStringLiteral("volta_rapida"), SE_Volta_Rapida->value());
    configuracao.setValue(QStringLiteral("classes"), Classes());
    configuracao.setValue(QStringLiteral("recordes"), Recordes());
    configuracao.setValue(QStringLiteral("pilotos"), Pilotos());
    configuracao.setValue(QStringLiteral("etapas_previstas"), SE_Etapas->value());
    configuracao.setValue(QStringLiteral("e_se"), E_Se());
}

void TForm_Campeonato::accept() {
    if (LB_Etapas->count() == 0) {
        Interacao.Mensagem(this, QStringLiteral("Escolha ao menos uma etapa."));
        return;
    }
    // Has to come before the next check, which calls Regras and would otherwise be judging default
    // rules in place of an invalid list.
    if (const SRegras_Lidas regras = Regras_Lidas(*ED_Pontos, *SE_Descartes, *SE_Volta_Rapida);
        !regras.Regras) {
        Interacao.Mensagem(this, QString::fromStdString(regras.Erro));
        ED_Pontos->setFocus();
        return;
    }
    // An empty string means the planned number agrees with the stages chosen; otherwise the text
    // is shown and the dialog stays open.
    if (const std::string erro = Conferir_Etapas_Planejadas(
            Regras(), static_cast<std::size_t>(LB_Etapas->count()), CAMPO_ETAPAS_PREVISTAS);
        !erro.empty()) {
        Interacao.Mensagem(this, QString::fromStdString(erro));
        SE_Etapas->setFocus();
        return;
    }
    // Reached only after the checks pass, so a refused confirmation leaves the saved values
    // untouched.
    Gravar_Configuracao();
    QDialog::accept();
}

void TForm_Campeonato::BT_Adicionar_Click() {
    // constLast needs a non-empty list, so the picker moves to the last stage's folder only when
    // there is one.
    if (LB_Etapas->count() > 0) {
        AddDialog->setDirectory(QFileInfo(Etapas().constLast()).absolutePath());
    }
    if (Interacao.Executar(*AddDialog)) {
        Acrescentar_Etapas(AddDialog->selectedFiles());
    }
}

void TForm_Campeonato::BT_Classes_Click() {
    const QString atual = Classes();
    // Starts in the folder of the current classes file, or failing that in the last stage's
    // folder.
    if (!atual.isEmpty()) {
        ClassesDialog->setDirectory(QFileInfo(atual).absolutePath());
    } else if (LB_Etapas->count() > 0) {
        ClassesDialog->setDirectory(QFileInfo(Etapas().constLast()).absolutePath());
    }
    if (Interacao.Executar(*ClassesDialog) && !ClassesDialog->selectedFiles().isEmpty()) {
        ED_Classes->setText(QDir::toNativeSeparators(ClassesDialog->selectedFiles().constFirst()));
    }
}

void TForm_Campeonato::Mover(int passo) {
    const int linha = LB_Etapas->currentRow();
    const int destino = linha + passo;
    if (linha < 0 || destino < 0 || destino >= LB_Etapas->count()) {
        return;
    }
    // The item is taken out before it is inserted, and destino is right for the shortened list:
    // moving A down in A, B, C leaves B, C, and inserting at 1 gives B, A, C. Both row numbers are
    // computed beforehand because taking the item can change the current row.
    LB_Etapas->insertItem(destino, LB_Etapas->takeItem(linha));
    // The selection follows the moved item, so repeated clicks keep moving the same stage.
    LB_Etapas->setCurrentRow(destino);
    Atualizar_Botoes();
}

void TForm_Campeonato::Atualizar_Botoes() {
    // Each file under the label its stage gets on the page.
    for (int i = 0; i < LB_Etapas->count(); ++i) {
        QListWidgetItem* item = LB_Etapas->item(i);
        item->setText(QString::fromStdU16String(Rotulo_Etapa(static_cast<std::size_t>(i))) +
                      QStringLiteral(" - ") + QDir::toNativeSeparators(item->data(Qt::UserRole).toString()));
    }
    const int linha = LB_Etapas->currentRow();
    BT_Remover->setEnabled(linha >= 0);
    BT_Subir->setEnabled(linha > 0);
    // The first test matters: with nothing selected the row is -1, and -1 + 1 < count would enable
    // the button. With three stages, row 1 gives 2 < 3 and may go down; row 2 gives 3 < 3 and may
    // not.
    BT_Descer->setEnabled(linha >= 0 && linha + 1 < LB_Etapas->count());
}

void TForm_Campeonato::dragEnterEvent(QDragEnterEvent* evento) {
    Aceitar_Arrasto(*evento);
}

void TForm_Campeonato::dropEvent(QDropEvent* evento) {
    // Arquivos_Soltos leaves out URLs that are not local files, so a drop of web links alone adds
    // no stage.
    Acrescentar_Etapas(Arquivos_Soltos(*evento));
}
