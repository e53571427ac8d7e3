/*
 * Builds the form that describes a new task, keeps its texts in the window's language and turns
 * the input into a TTask. Editing the title, the tolerance or a command's box runs Update, which
 * asks Missing for the first gap, shows it and enables OK only when there is none. Task applies
 * the same conditions again before it returns a result. The check boxes and AllTaskCommands are
 * parallel arrays paired by index, so both keep one order. Retranslate and Update use the controls
 * without null checks, so they may run only once all of them exist.
 */
#include "app/save_task_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstddef>
#include <string>

#include "app/form1_texts.h"
#include "app/save_task_texts.h"
#include "app/translated_text.h"
#include "geometry/number_text.h"

namespace {

// The check box of each command, in the order of AllTaskCommands: the
// commands' own group captions, and the buttons' for the matrix and the reset.
const char* CommandCaption(TTaskCommand command)
{
    // There is no default case: a value outside the listed commands falls through to the empty
    // caption below.
    switch (command) {
    case TTaskCommand::Translation:
        return Texts::RadioGroup1Caption;
    case TTaskCommand::Scaling:
        return Texts::RadioGroup2Caption;
    case TTaskCommand::Shear:
        return Texts::RadioGroup3Caption;
    case TTaskCommand::Reflection:
        return Texts::RadioGroup4Caption;
    case TTaskCommand::Rotation:
        return Texts::RadioGroup5Caption;
    case TTaskCommand::Matrix:
        return SaveTaskTexts::MatrixCommand;
    case TTaskCommand::Reset:
        return Texts::BitBtn2Caption;
    }
    return "";
}

// A control's name for screen readers, its tooltip and its Shift+F1 text.
void Explain(QWidget& control, const QString& name, const QString& help)
{
    control.setAccessibleName(name);
    control.setToolTip(help);
    control.setWhatsThis(help);
}

// The text of a caption with its mnemonic, as a screen reader names the control.
QString WithoutMnemonic(QString caption)
{
    // The caption is taken by value, so the control's own text keeps its mnemonic. Every ampersand
    // goes: "&OK" is named "OK".
    return caption.remove(u'&');
}

}  // namespace

TSaveTaskDialog::TSaveTaskDialog(QWidget* parent) : QDialog(parent)
{
    title_ = new QLineEdit(this);
    statement_ = new QPlainTextEdit(this);
    statement_->setTabChangesFocus(true);
    // Room for four lines of text, the frame above and below, and 8 pixels to spare: with a line
    // spacing of 16 and a frame of 1 that is 64 + 2 + 8 = 74.
    statement_->setFixedHeight(4 * statement_->fontMetrics().lineSpacing() + 2 * statement_->frameWidth() +
                               8);
    check_ = new QComboBox(this);
    // Two rows without text, so that Retranslate can name them by index. Row 0 becomes current,
    // which Task reads as the figure check.
    check_->addItems({QString(), QString()});
    tolerance_ = new QLineEdit(QStringLiteral("1e-9"), this);
    titleLabel_ = new QLabel(this);
    statementLabel_ = new QLabel(this);
    checkLabel_ = new QLabel(this);
    toleranceLabel_ = new QLabel(this);
    titleLabel_->setBuddy(title_);
    statementLabel_->setBuddy(statement_);
    checkLabel_->setBuddy(check_);
    toleranceLabel_->setBuddy(tolerance_);

    auto* fields = new QFormLayout;
    fields->addRow(titleLabel_, title_);
    fields->addRow(statementLabel_, statement_);
    fields->addRow(checkLabel_, check_);
    fields->addRow(toleranceLabel_, tolerance_);

    auto* commands = new QGroupBox(this);
    auto* grid = new QGridLayout(commands);
    // Two boxes to a row: index 3 lands in row 1, column 1.
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        commands_[i] = new QCheckBox(commands);
        // Checked before toggled is connected: Update would otherwise run here, while message_ and
        // buttons_ are still null.
        commands_[i]->setChecked(true);
        grid->addWidget(commands_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
        connect(commands_[i], &QCheckBox::toggled, this, &TSaveTaskDialog::Update);
    }

    solution_ = new QCheckBox(this);
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The task is checked again on OK, so the dialog is never accepted by this button with
    // something missing.
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        if (Task())
            accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(commands);
    layout->addWidget(solution_);
    layout->addWidget(message_);
    layout->addWidget(buttons_);

    // Only fields that can make the task incomplete are watched; the statement may be empty and
    // either check will do.
    connect(title_, &QLineEdit::textChanged, this, &TSaveTaskDialog::Update);
    connect(tolerance_, &QLineEdit::textChanged, this, &TSaveTaskDialog::Update);
    // The group box is no member, so its texts are set here through the captured pointer and the
    // rest in Retranslate.
    Retranslated(this, [this, commands] {
        commands->setTitle(Tr(SaveTaskTexts::CommandsTitle));
        commands->setToolTip(Tr(SaveTaskTexts::CommandsHelp));
        commands->setWhatsThis(Tr(SaveTaskTexts::CommandsHelp));
        Retranslate();
    });
    Update();
    title_->setFocus();
}

// Sets texts only, so what was typed and chosen survives a change of language. Update comes last
// because the line about what is missing is itself translated.
void TSaveTaskDialog::Retranslate()
{
    setWindowTitle(Tr(SaveTaskTexts::DialogTitle));
    titleLabel_->setText(Tr(SaveTaskTexts::TitleLabel));
    statementLabel_->setText(Tr(SaveTaskTexts::StatementLabel));
    checkLabel_->setText(Tr(SaveTaskTexts::CheckLabel));
    toleranceLabel_->setText(Tr(SaveTaskTexts::ToleranceLabel));
    Explain(*title_, Tr(SaveTaskTexts::TitleName), Tr(SaveTaskTexts::TitleHelp));
    Explain(*statement_, Tr(SaveTaskTexts::StatementName), Tr(SaveTaskTexts::StatementHelp));
    Explain(*check_, Tr(SaveTaskTexts::CheckName), Tr(SaveTaskTexts::CheckHelp));
    Explain(*tolerance_, Tr(SaveTaskTexts::ToleranceName), Tr(SaveTaskTexts::ToleranceHelp));
    // Renamed in place rather than cleared and refilled, which would lose the current choice. The
    // order matters: Task takes row 1 for the matrix.
    check_->setItemText(0, Tr(SaveTaskTexts::CheckFigure));
    check_->setItemText(1, Tr(SaveTaskTexts::CheckMatrix));
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        commands_[i]->setText(Tr(CommandCaption(AllTaskCommands[i])));
        Explain(*commands_[i], commands_[i]->text(), Tr(SaveTaskTexts::CommandsHelp));
    }
    solution_->setText(Tr(SaveTaskTexts::KeepSolution));
    Explain(*solution_, WithoutMnemonic(solution_->text()), Tr(SaveTaskTexts::KeepSolutionHelp));
    QPushButton* ok = OkButton();
    Explain(*ok, WithoutMnemonic(ok->text()), Tr(SaveTaskTexts::OkHelp));
    QPushButton* cancel = buttons_->button(QDialogButtonBox::Cancel);
    cancel->setAccessibleName(WithoutMnemonic(cancel->text()));
    message_->setAccessibleName(Tr(SaveTaskTexts::MessageName));
    Update();
}

// Null for a command that is not in AllTaskCommands.
QCheckBox* TSaveTaskDialog::CommandBox(TTaskCommand command) const
{
    for (std::size_t i = 0; i < commands_.size(); ++i)
        if (AllTaskCommands[i] == command)
            return commands_[i];
    return nullptr;
}

QPushButton* TSaveTaskDialog::OkButton() const
{
    return buttons_->button(QDialogButtonBox::Ok);
}

// The choice travels outside TTask, so the caller asks for it separately. The box starts
// unchecked.
bool TSaveTaskDialog::KeepSolution() const
{
    return solution_->isChecked();
}

// Refuses exactly what Missing reports: a condition changed in one must be changed in the other,
// or OK could be enabled and do nothing.
std::optional<TTask> TSaveTaskDialog::Task() const
{
    const QString title = title_->text().trimmed();
    double tolerance = 0.0;
    // The range is tested only once the text has parsed. By the limits of (0, 0.1], "1e-9" passes,
    // while "0" and "0.2" parse and are still refused.
    if (title.isEmpty() || !TryTextToFloat(tolerance_->text().toStdString(), tolerance) ||
        !ToleranceAllowed(tolerance))
        return std::nullopt;
    TTask task;
    // Emptied first, so that only checked commands are allowed, whatever a new TTask starts with.
    task.Commands.clear();
    for (std::size_t i = 0; i < commands_.size(); ++i)
        if (commands_[i]->isChecked())
            task.Commands.push_back(AllTaskCommands[i]);
    if (task.Commands.empty())
        return std::nullopt;
    // One text of no language each: the teacher's own words, shown whatever
    // the window's language.
    task.Title.ByLanguage = {{std::string(), title.toStdString()}};
    // A statement of nothing but white space counts as none and leaves the task's Statement as it
    // was constructed.
    const QString statement = statement_->toPlainText().trimmed();
    if (!statement.isEmpty())
        task.Statement.ByLanguage = {{std::string(), statement.toStdString()}};
    task.Check = check_->currentIndex() == 1 ? TTargetCheckKind::Matrix : TTargetCheckKind::Figure;
    task.Tolerance = tolerance;
    return task;
}

// Names one gap at a time, in the order title, tolerance, commands: with an empty title and a
// tolerance of 0.5 only the title is mentioned until it is filled in.
QString TSaveTaskDialog::Missing() const
{
    if (title_->text().trimmed().isEmpty())
        return Tr(SaveTaskTexts::TitleMissing);
    double tolerance = 0.0;
    if (!TryTextToFloat(tolerance_->text().toStdString(), tolerance) || !ToleranceAllowed(tolerance))
        return Tr(SaveTaskTexts::ToleranceWrong);
    bool any = false;
    for (const QCheckBox* box : commands_)
        any = any || box->isChecked();
    if (!any)
        return Tr(SaveTaskTexts::CommandsMissing);
    return {};
}

// Message and OK follow from the same string, so they cannot disagree. The empty line is hidden
// and takes no room in the layout.
void TSaveTaskDialog::Update()
{
    const QString missing = Missing();
    message_->setText(missing);
    message_->setVisible(!missing.isEmpty());
    OkButton()->setEnabled(missing.isEmpty());
}
