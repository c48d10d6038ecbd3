/*
 * Edits an update project, made of blocks with a start address and bytes, and exchanges it with
 * the radio. UpdateForm holds the state: the controls pass the user's changes to it, and
 * ShowBydata and showBlockInfo fill the widgets from it again. Reading and writing get a job from
 * the form and give it to run, which opens an UpdateExchange, asks the user and connects the
 * exchange, a progress window and this dialog by signals. While exchange_ is set, a second run and
 * closing are refused. Blocks are deleted in a dialog with a form of its own, after which the main
 * window redraws.
 */
#include "updatewindow.h"

#include "linkwindows/ui/exchangeprogresswindow.h"
#include "linkwindows/ui/windowmodalquestion.h"

#include "files/changes.h"
#include "link/linkstate.h"

#include "core/services/language.h"
#include "shell/helptips.h"
#include "shell/programinstance.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/messagebox.h"
#include "shell/ui/savefiledialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The texts that had only a fixed Chinese form have language keys of their own.
QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    // With auto-default left on, Enter in the address field could press one of the dialog's
    // buttons.
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The widgets are made first, then filled with the form's port and speed, then connected;
// ShowBydata comes last because it touches widgets from both halves of the window.
UpdateWindow::UpdateWindow(std::function<bool()> saveCodeplug, QWidget* parent)
    : QDialog(parent), form_(Link()), saveCodeplug_(std::move(saveCodeplug)) {
    setObjectName(u"FrmUpdate"_s);
    setModal(true);
    setWindowTitle(u"Firmware_Update"_s);
    SetFormHelpNode(objectName());
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    auto* top = new QFormLayout;
    ports_ = new QComboBox(this);
    ports_->setObjectName(u"Combo1"_s);
    speeds_ = new QComboBox(this);
    speeds_->setObjectName(u"Combo2"_s);
    speeds_->addItems(UpdateForm::Speeds());
    top->addRow(u"Com Port"_s, ports_);
    top->addRow(u"Com Speed"_s, speeds_);
    auto* duplex = new QCheckBox(u"Duplex"_s, this);
    duplex->setObjectName(u"Check2"_s);
    // Set before toggled is connected, so the form hears of this box only when it is changed
    // later.
    duplex->setChecked(true);
    top->addRow(duplex);
    fileName_ = new QLabel(u"File Name"_s, this);
    fileName_->setObjectName(u"Label3"_s);
    top->addRow(fileName_);
    model_ = new QLineEdit(this);
    model_->setReadOnly(true);
    version_ = new QLineEdit(this);
    version_->setReadOnly(true);
    top->addRow(u"Model"_s, model_);
    top->addRow(u"Version"_s, version_);
    encrypt_ = new QCheckBox(u"Encrypt"_s, this);
    // Disabled because it only displays what ShowBydata reads from the form.
    encrypt_->setEnabled(false);
    top->addRow(encrypt_);
    left->addLayout(top);

    auto* buttons = new QGridLayout;
    auto* open = Button(u"&Open Update File"_s, "CommandOpenSave", this);
    auto* save = Button(OtherText(2999803), "CommandSaveSet", this);
    auto* add = Button(OtherText(2999804), "CommandAddBLock", this);
    auto* del = Button(OtherText(2999805), "CommandDelBolck", this);
    auto* bin = Button(OtherText(2999806), "Command_Bin", this);
    auto* read = Button(OtherText(2999807), "CommandRead", this);
    auto* write = Button(u"&Write"_s, "CommandWrite", this);
    auto* exit = Button(u"E&xit"_s, "CommandExit", this);
    int n = 0;
    // Two buttons to a row in the order listed: read has n = 5 and lands in row 2, column 1.
    for (QPushButton* b : {open, save, add, del, bin, read, write, exit}) {
        buttons->addWidget(b, n / 2, n % 2);
        ++n;
    }
    left->addLayout(buttons);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(u"TreeView1"_s);
    tree_->setHeaderHidden(true);
    right->addWidget(tree_);
    frame_ = new QGroupBox(OtherText(2999808), this);
    frame_->setObjectName(u"Frame1"_s);
    auto* fields = new QFormLayout(frame_);
    start_ = new QLineEdit(u"08020000"_s, frame_);
    start_->setObjectName(u"Text2_0"_s);
    start_->setMaxLength(8);
    length_ = new QLineEdit(u"0000"_s, frame_);
    length_->setObjectName(u"Text2_1"_s);
    length_->setMaxLength(6);
    length_->setReadOnly(true);
    fields->addRow(OtherText(2999809), start_);
    fields->addRow(OtherText(2999810), length_);
    // Radio buttons with the same parent exclude each other in Qt, so checking one in
    // showBlockInfo clears the other.
    kinds_[0] = new QRadioButton(OtherText(2999811), frame_);
    kinds_[1] = new QRadioButton(OtherText(2999812), frame_);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(kinds_[0]);
    kindRow->addWidget(kinds_[1]);
    fields->addRow(kindRow);
    plain_ = new QCheckBox(OtherText(2999813), frame_);
    fields->addRow(plain_);
    bytes_ = new QPlainTextEdit(frame_);
    bytes_->setObjectName(u"Text1"_s);
    bytes_->setReadOnly(true);
    bytes_->setFont(QFont(u"monospace"_s));
    fields->addRow(bytes_);
    right->addWidget(frame_);
    layout->addLayout(right);

    // The controls' quick-help tips, by their names in the help file.
    const std::pair<QWidget*, const char*> tips[] = {
        {ports_, "UpdatePort"},       {speeds_, "UpdateSpeed"}, {duplex, "Duplex"},
        {open, "OpenUpdateFile"},     {save, "SaveUpdateFile"}, {add, "AddBlockFile"},
        {del, "DeleteBlockFile"},     {bin, "OutputBin"},       {read, "ReadUpdate"},
        {write, "WriteUpdate"},       {exit, "ExitUpdate"},     {tree_, "UpdateBlocks"},
        {start_, "BlockStartAddress"}};
    // eventFilter passes on just the control, so the tag has to be stored on the control itself.
    for (const auto& [control, tag] : tips) {
        control->setProperty(HelpTagProperty, QString::fromLatin1(tag));
        control->installEventFilter(this);
    }

    form_.InitCommList();
    // The names keep the form's order, so an index from the combo box can go straight to
    // choosePort.
    ports_->addItems(form_.portBox().names());
    ports_->setCurrentIndex(form_.portBox().current());
    speeds_->setCurrentText(form_.speed());
    // activated fires for a user's choice and not when code sets the index, so filling the boxes
    // above does not call back into the form.
    connect(ports_, &QComboBox::activated, this, [this](int i) { form_.choosePort(i); });
    connect(speeds_, &QComboBox::activated, this,
            [this](int i) { form_.chooseSpeed(speeds_->itemText(i)); });
    connect(duplex, &QCheckBox::toggled, this, [this](bool on) { form_.setDuplex(on); });
    // A key that GetInfoIndex gives a negative number for is no block; clicking it keeps the
    // present selection.
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (UpdateForm::GetInfoIndex(item->data(0, Qt::UserRole).toString()) < 0) return;
        form_.selectNode(item->data(0, Qt::UserRole).toString());
        showBlockInfo();
    });
    // Passes each character through FilterAddressKey, which may drop or replace it. textEdited is
    // not raised by setText, so writing the cleaned text back does not start this handler again.
    connect(start_, &QLineEdit::textEdited, this, [this](const QString& text) {
        QString kept;
        for (QChar c : text)
            if (const auto k = UpdateForm::FilterAddressKey(c)) kept += *k;
        // setText moves the cursor to the end, so it is left out when the filter changed nothing.
        if (kept != text) start_->setText(kept);
        form_.setStartText(kept);
        // Renews the label of the selected block alone, which keeps the tree's items and
        // selection. The root takes nodes[0], so block 2 is child 2 of the root but nodes[3].
        const auto nodes = form_.treeNodes();
        const int block = form_.selectedBlock();
        if (tree_->topLevelItemCount() > 0 && block + 1 < int(nodes.size()) &&
            block < tree_->topLevelItem(0)->childCount())
            tree_->topLevelItem(0)->child(block)->setText(0, nodes[size_t(block) + 1].text);
    });
    connect(open, &QPushButton::clicked, this, [this] { openProject(); });
    connect(save, &QPushButton::clicked, this, [this] { saveProject(); });
    connect(add, &QPushButton::clicked, this, [this] { addBlock(); });
    connect(del, &QPushButton::clicked, this, [this] { deleteBlocks(); });
    connect(bin, &QPushButton::clicked, this, [this] { makeBin(); });
    connect(read, &QPushButton::clicked, this, [this] { this->read(); });
    connect(write, &QPushButton::clicked, this, [this] { this->write(); });
    // Leaves through reject, so the button is held back during an exchange just as Escape is.
    connect(exit, &QPushButton::clicked, this, &UpdateWindow::reject);
    ShowBydata();
}

UpdateWindow::~UpdateWindow() = default;

// The tip is a side effect; the event still goes on to the control, which needs it to handle its
// focus.
bool UpdateWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* control = qobject_cast<QWidget*>(watched)) ShowControlHelpTip(control);
    return QDialog::eventFilter(watched, event);
}

// Rebuilds the tree from nothing, which destroys the old items and puts the selection back on the
// first block. The form's node list must hold at least the root, since nodes[0] is read unchecked.
void UpdateWindow::ShowBydata() {
    model_->setText(form_.modelText());
    version_->setText(form_.versionText());
    encrypt_->setChecked(form_.enciphered() > 0);
    tree_->clear();
    const auto nodes = form_.treeNodes();
    auto* root = new QTreeWidgetItem(tree_, QStringList{nodes[0].text});
    // The key kept here is what the click handler gives back to the form, so the visible text can
    // change freely.
    root->setData(0, Qt::UserRole, nodes[0].key);
    for (size_t i = 1; i < nodes.size(); ++i) {
        auto* item = new QTreeWidgetItem(root, QStringList{nodes[i].text});
        item->setData(0, Qt::UserRole, nodes[i].key);
    }
    root->setExpanded(true);
    // Without blocks the frame is greyed out and its fields keep their last contents.
    frame_->setEnabled(form_.hasBlocks());
    if (form_.hasBlocks()) {
        // N00 and child(0) are the same first block. Setting the current item raises no
        // itemClicked, so the form has to be told separately.
        form_.selectNode(u"N00"_s);
        tree_->setCurrentItem(root->child(0));
        showBlockInfo();
    }
}

void UpdateWindow::showBlockInfo() {
    start_->setText(form_.startText());
    length_->setText(form_.lengthText());
    // Any kind other than 1 is shown by the first button.
    kinds_[form_.blockKind() == 1 ? 1 : 0]->setChecked(true);
    plain_->setChecked(form_.plainFlag());
    bytes_->setPlainText(form_.firstBytesText());
}

// The path goes to the form even when it is empty, and the window is redrawn after success and
// failure alike, so it shows whatever the form now holds.
void UpdateWindow::openProject() {
    const QString path = GetOpenFileName(this, FileKind::Update, ProgramText(2322) + u" (*.spi)"_s);
    if (form_.Open(path, UpdateCipherSettings())) {
        fileName_->setText(path);
        RememberFileFolder(FileKind::Update, path);
    }
    ShowBydata();
}

void UpdateWindow::saveProject() {
    const QString path = GetSaveFileName(this, FileKind::Update, form_.projectPath(),
                                         OtherText(2999817) + u" (*.spi)"_s);
    if (!path.isEmpty() && form_.Save(path)) RememberFileFolder(FileKind::Update, path);
}

// AddBlock decides about an empty path as well; when it returns false the tree and the selection
// stay untouched.
void UpdateWindow::addBlock() {
    const QString path =
        GetOpenFileName(this, FileKind::Update, OtherText(2999818) + u" (*.bin *.bmp)"_s);
    if (!form_.AddBlock(path)) return;
    RememberFileFolder(FileKind::Update, path);
    ShowBydata();
}

// Redraws however the dialog was closed, because its delete button acts at once and not on
// closing.
void UpdateWindow::deleteBlocks() {
    DeleteBlockDialog dialog(this);
    dialog.exec();
    ShowBydata();
}

// Takes the address from the field first, then builds the image before asking for a path, so a
// project that gives no image ends here without a file dialog.
void UpdateWindow::makeBin() {
    form_.setStartText(start_->text());
    const auto image = form_.MakeBinImage();
    if (!image) return;
    const QString path =
        GetSaveFileName(this, FileKind::Update, QString(), OtherText(2999819) + u" (*.bin)"_s);
    if (!path.isEmpty() && WriteBinFile(path, *image)) RememberFileFolder(FileKind::Update, path);
}

// The hooks let the form check for unsaved codeplug changes, ask about them and save without
// knowing any widget. Cur and Pre are compared when the form calls the hook, not when it is set.
void UpdateWindow::read() {
    UpdateCodeplugHooks hooks;
    hooks.codeplugChanged = [] { return IsDataChanged(Cur, Pre); };
    hooks.askSave = [this](const QString& text) {
        const auto a = ShowMessageBox(this, QMessageBox::Warning, text,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Whatever is neither Yes nor No counts as Cancel.
        return a == QMessageBox::Yes  ? Answer::Yes
               : a == QMessageBox::No ? Answer::No
                                      : Answer::Cancel;
    };
    // Assigned and not moved, so the window still has the function for the next read.
    hooks.saveCodeplug = saveCodeplug_;
    const auto job = form_.ReadJob(hooks);
    if (job) run(*job, OtherText(2999820), QString());
}

// The start address on screen goes into the form before the job is made, so the job is built with
// it.
void UpdateWindow::write() {
    form_.setStartText(start_->text());
    const auto job = form_.WriteJob();
    if (job) run(*job, ProgramText(2321), GetLanguageText("OTHER", 99101));
}

// Carries out a job in a fixed order: open the exchange, ask the user, then show the progress
// window. It returns while the exchange is still running; the rest happens in the signal handlers.
void UpdateWindow::run(const UpdateJob& job, const QString& question, const QString& caption) {
    if (exchange_) return;
    auto* exchange = new UpdateExchange(Link(), this);
    if (!exchange->Open(job, form_.port(), form_.speed())) {
        delete exchange;
        return;
    }
    if (ShowMessageBox(this, QMessageBox::Question, question, QMessageBox::Ok | QMessageBox::Cancel,
                       QMessageBox::Ok) != QMessageBox::Ok) {
        // The exchange was opened before the question, so Cancel has to close it again before it
        // is deleted.
        exchange->Close();
        delete exchange;
        return;
    }
    // Set only after the user agreed; from here until the exchange is destroyed, run and reject
    // both return early.
    exchange_ = exchange;
    auto* progress = new ExchangeProgressWindow(
        job.kind == UpdateKindRead ? ExchangeKind::Read : ExchangeKind::Write, this);
    // The progress window deletes itself on closing, which may come before the exchange ends, so
    // the handlers below reach it through a QPointer.
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->setWindowModality(Qt::WindowModal);
    if (!caption.isEmpty()) progress->setWindowTitle(caption);
    progress->setPort(form_.port());
    // The exchange begins when the progress window asks for it, so this has to be connected before
    // the window opens.
    connect(progress, &ExchangeProgressWindow::startRequested, exchange,
            &UpdateExchange::StartUpdate);
    connect(exchange, &UpdateExchange::progressChanged, progress,
            &ExchangeProgressWindow::SetProgressValue);
    QPointer<ExchangeProgressWindow> window(progress);
    connect(exchange, &UpdateExchange::relinkRequired, this,
            [this, window, exchange](const QString& text) {
                // The question belongs to the progress window, or to this dialog if that one is
                // already gone. The answer arrives later and is dropped if the exchange no longer
                // exists.
                AskWindowModal(window ? static_cast<QWidget*>(window) : this, QMessageBox::Question,
                               text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                               [target = QPointer<UpdateExchange>(exchange)](bool relink) {
                                   if (target) target->ProvideRelink(relink);
                               });
            });
    connect(exchange, &UpdateExchange::ending, this, [window] {
        if (window) window->finish();
    });
    // Copied because job refers to a local of read or write, which is gone when finished arrives.
    const int kind = job.kind;
    connect(exchange, &UpdateExchange::finished, this, [this, exchange, kind](bool ok) {
        // Deletion waits for the event loop, so slotBuffer can still be read below, and exchange_
        // stays set until then.
        exchange->deleteLater();
        if (ok && kind == UpdateKindRead) {
            form_.TakeRead(exchange->slotBuffer());
            ShowBydata();
        }
    });
    progress->open();
}

void UpdateWindow::reject() {
    // Not while the radio is being talked to; closing ends the update mode and the port.
    if (exchange_) return;
    QDialog::reject();
}

// --- the delete dialog ---------------------------------------------------------------------

DeleteBlockDialog::DeleteBlockDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(u"FrmDeleteFileBlock"_s);
    setModal(true);
    setWindowTitle(OtherText(2999814));
    auto* layout = new QVBoxLayout(this);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(u"TreeView1"_s);
    tree_->setHeaderHidden(true);
    layout->addWidget(tree_);
    auto* row = new QHBoxLayout;
    auto* del = Button(OtherText(2999815), "CommandDel", this);
    auto* close = Button(OtherText(2999816), "Command1", this);
    row->addWidget(del);
    row->addWidget(close);
    layout->addLayout(row);
    // Deletes the node whose index is stored in the current item. Indices may shift after that, so
    // the tree is rebuilt before the next press can use one.
    connect(del, &QPushButton::clicked, this, [this] {
        const QTreeWidgetItem* item = tree_->currentItem();
        if (!item) return;
        form_.Delete(item->data(0, Qt::UserRole).toInt());
        showTree();
    });
    connect(close, &QPushButton::clicked, this, &DeleteBlockDialog::accept);
    showTree();
}

// Relies on a parent standing before its children in the list: a node with parent 0 looks up
// items[0], which must already have been made. A negative parent puts the node at the top level.
void DeleteBlockDialog::showTree() {
    tree_->clear();
    std::vector<QTreeWidgetItem*> items;
    const auto& nodes = form_.nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        QTreeWidgetItem* item =
            nodes[i].parent < 0
                ? new QTreeWidgetItem(tree_, QStringList{nodes[i].text})
                : new QTreeWidgetItem(items[size_t(nodes[i].parent)], QStringList{nodes[i].text});
        // This index into the form's nodes is what the delete button hands to Delete.
        item->setData(0, Qt::UserRole, int(i));
        item->setExpanded(true);
        // Pushed once per node, so items[i] stays the widget item of nodes[i].
        items.push_back(item);
    }
}

} // namespace hrx
