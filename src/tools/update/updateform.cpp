/*
 * Holds the state behind the update window and its delete dialog, both working on an UpdateProject
 * owned elsewhere and passed in by reference. Opening replaces that project, the block fields read
 * and edit the selected block in it, and the read and write commands check it before they hand out
 * an UpdateJob. The jobs are only prepared here; after a successful read the caller passes the
 * pages to TakeRead. The delete dialog derives its node list from the same blocks and rebuilds it
 * after each deletion.
 */
#include "updateform.h"

#include "core/services/mysetup.h"

#include "link/linkstate.h"

#include "core/services/language.h"
#include "core/services/reporter.h"

using namespace Qt::StringLiterals;

namespace hrx {

// The static object is built on the first call and lives until the program ends, so forms can keep
// the returned reference and find the same blocks when a window is opened again.
UpdateProject& WorkingUpdateProject() {
    static UpdateProject project;
    return project;
}

QString& UpdateFileVersion() {
    static QString version;
    return version;
}

UpdateForm::UpdateForm(LinkState& link, UpdateProject& project, QString& fileVersion)
    : link_(link), project_(project), version_(fileVersion), ports_(link) {
    // The window expects echo-free replies until "Duplex" says otherwise.
    link_.NoEcho = true;
}

// --- port, speed and echo --------------------------------------------------------------

const QStringList& UpdateForm::Speeds() {
    static const QStringList speeds = {u"9600"_s, u"28800"_s, u"115200"_s, u"921600"_s};
    return speeds;
}

void UpdateForm::InitCommList() {
    ports_ = ToolPortBox(link_);
    speed_ = ReadMySetupKey(u"PortSpeed"_s);
    // An unknown or missing stored speed is replaced in memory only; the setup key changes when
    // chooseSpeed runs.
    if (!Speeds().contains(speed_)) speed_ = Speeds().first();
}

const QString& UpdateForm::port() const {
    return link_.ComPort;
}

void UpdateForm::choosePort(int row) {
    ports_.choose(row);
}

void UpdateForm::chooseSpeed(const QString& speed) {
    speed_ = speed;
    WriteMySetupKey(u"PortSpeed"_s, speed);
}

void UpdateForm::setDuplex(bool duplex) {
    link_.NoEcho = duplex;
}

// --- tree and block fields ---------------------------------------------------------------

std::vector<UpdateTreeNode> UpdateForm::treeNodes() const {
    std::vector<UpdateTreeNode> nodes;
    nodes.push_back({u"N0"_s, GetFileNameFromPath(CutNull(path_)) + u"--"_s +
                                  ToHexStr(project_.header.AddressOffset, 6)});
    for (size_t i = 0; i < project_.blocks.size(); ++i)
        nodes.push_back(
            {u"N0"_s + QString::number(i), project_.blocks[i].FileName.text() + u"--"_s +
                                               ToHexStr(project_.blocks[i].StartAddress, 8)});
    return nodes;
}

// Undoes the keys treeNodes builds: "N012" gives 12, while the root's "N0" is too short and gives
// -1, so selecting the root leaves the selected block as it was.
int UpdateForm::GetInfoIndex(const QString& key) {
    if (key.size() < 3) return -1;
    bool ok = false;
    const int n = key.mid(2).toInt(&ok);
    return ok && n >= 0 ? n : -1;
}

void UpdateForm::selectNode(const QString& key) {
    const int index = GetInfoIndex(key);
    if (index >= 0 && index < int(project_.blocks.size())) selected_ = index;
}

namespace {

// The selected index can outlive its block, since blocks may be removed from the shared project
// elsewhere. A null result makes the field getters fall back to their defaults instead of reading
// past the vector.
const CdiRecord* BlockAt(const UpdateProject& p, int index) {
    return index >= 0 && index < int(p.blocks.size()) ? &p.blocks[size_t(index)] : nullptr;
}

} // namespace

QString UpdateForm::startText() const {
    const CdiRecord* b = BlockAt(project_, selected_);
    return b ? ToHexStr(b->StartAddress, 8) : u"08020000"_s;
}

QString UpdateForm::lengthText() const {
    const CdiRecord* b = BlockAt(project_, selected_);
    return b ? ToHexStr(b->Length, 6) : u"0000"_s;
}

int UpdateForm::blockKind() const {
    const CdiRecord* b = BlockAt(project_, selected_);
    return b ? b->BlockKind : 0;
}

bool UpdateForm::plainFlag() const {
    const CdiRecord* b = BlockAt(project_, selected_);
    return b && b->PlainFlag != 0;
}

QString UpdateForm::firstBytesText() const {
    const CdiRecord* b = BlockAt(project_, selected_);
    if (!b) return {};
    QString text;
    const QByteArray bytes = project_.data.mid(b->DataOffset, std::min(b->Length, 32));
    for (int i = 0; i < bytes.size(); ++i) {
        text += u' ' + ToHexStr(uint8_t(bytes.at(i)), 2);
        // Breaks the line after the 16th and the 32nd byte, so a block of 20 bytes gets one break
        // only.
        if (i == 15 || i == 31) text += u"\r\n"_s;
    }
    return text;
}

std::optional<QChar> UpdateForm::FilterAddressKey(QChar key) {
    const char16_t c = key.unicode();
    // Control characters pass through so that editing keys such as backspace keep working in the
    // box.
    if (c < 32 || c == 127) return key;
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')) return key;
    if (c >= u'a' && c <= u'f') return QChar(char16_t(c - u'a' + u'A'));
    return std::nullopt;
}

void UpdateForm::setStartText(const QString& text) {
    if (text.isEmpty() || !hasBlocks()) return;
    bool ok = false;
    // Eight hexadecimal digits always fit an unsigned 32-bit number. Addresses from 80000000 up
    // turn negative in the signed field: FFFFFFE0 is stored as -32.
    const uint32_t value = text.left(8).toUInt(&ok, 16);
    if (!ok) return;
    // BlockAt returns a pointer to const, but project_ is a non-const reference, so writing
    // through the cast is allowed.
    if (CdiRecord* b = const_cast<CdiRecord*>(BlockAt(project_, selected_)))
        b->StartAddress = int32_t(value);
}

// --- commands ------------------------------------------------------------------------------

bool UpdateForm::Open(const QString& path, const UpdateCipher& cipher) {
    // The project is opened into a separate object and moved over only on success, so a failure
    // keeps the current blocks, path and form. The general failure message follows any specific
    // one OpenUpdateProject has already reported.
    std::optional<OpenedUpdateProject> opened;
    if (!path.isEmpty()) opened = OpenUpdateProject(path, cipher);
    if (!opened) {
        Report(ProgramText(2318));
        return false;
    }
    path_ = path;
    project_ = std::move(opened->project);
    version_ = opened->form;
    selected_ = 0;
    Report(ProgramText(2319));
    return true;
}

bool UpdateForm::Save(const QString& path) {
    if (path.isEmpty()) return false;
    path_ = path;
    return SaveUpdateProject(path, project_);
}

bool UpdateForm::AddBlock(const QString& path) {
    return !path.isEmpty() && AddDataBlock(project_, path);
}

std::optional<QByteArray> UpdateForm::MakeBinImage() {
    const auto table = CheckBlockLayout(project_);
    if (!table) return std::nullopt;
    return BuildBinImage(project_, *table);
}

std::optional<UpdateJob> UpdateForm::ReadJob(const UpdateCodeplugHooks& hooks) {
    // A missing codeplugChanged hook counts as no change. Once a change is found, a missing
    // askSave or a failed or missing save stops the read, so only the answer No goes on without
    // saving.
    if (hooks.codeplugChanged && hooks.codeplugChanged()) {
        // The question names the codeplug; Yes saves the codeplug.
        if (!hooks.askSave) return std::nullopt;
        switch (hooks.askSave(GetLanguageText("OTHER", 2999821))) {
        case Answer::Cancel:
            return std::nullopt;
        case Answer::Yes:
            if (!hooks.saveCodeplug || !hooks.saveCodeplug()) return std::nullopt;
            break;
        case Answer::No:
            break;
        }
    }
    if (!BlocksWithinReadPages(project_)) {
        Report(BlocksOutsideReadPagesText());
        return std::nullopt;
    }
    UpdateJob job;
    job.kind = UpdateKindRead;
    job.olderForm = version_ == QLatin1StringView(UpdateFormV100);
    job.readPages = UpdateReadPages;
    return job;
}

void UpdateForm::TakeRead(const QByteArray& pages) {
    FillUpdateFromSlots(project_, pages);
}

std::optional<UpdateJob> UpdateForm::WriteJob() {
    if (project_.data.isEmpty()) {
        Report(ProgramText(2320));
        return std::nullopt;
    }
    // CheckBlockLayout reports its own message, so an empty table needs none here. The same table
    // then fixes the order of the packets.
    const auto table = CheckBlockLayout(project_);
    if (!table) return std::nullopt;
    UpdateJob job;
    job.kind = UpdateKindWrite;
    job.olderForm = version_ == QLatin1StringView(UpdateFormV100);
    job.targetModel = project_.header.TargetModel.text();
    job.packets = BuildUpdatePackets(project_, *table);
    return job;
}

// --- the delete dialog -------------------------------------------------------------------------

DeleteBlockForm::DeleteBlockForm(UpdateProject& project) : project_(project) {
    LoadFileModelList();
}

int DeleteBlockForm::InFileList(const QString& name) const {
    return int(names_.indexOf(name)) + 1;
}

// Each new file name gets a node when its first block is met. Blocks with files a, b, a give the
// nodes a, block 0, b, block 1, block 2; the last one has parent 0 although it follows b, so the
// tree must be built from the parent index and not from the order. The first name's key is N0001
// and its block 0 has N00010.
void DeleteBlockForm::LoadFileModelList() {
    names_.clear();
    nodes_.clear();
    std::vector<int> nameNode;
    for (size_t i = 0; i < project_.blocks.size(); ++i) {
        const QString name = project_.blocks[i].FileName.text();
        int p = InFileList(name);
        if (p == 0) {
            names_ << name;
            p = int(names_.size());
            nameNode.push_back(int(nodes_.size()));
            nodes_.push_back({u"N0"_s + QString::number(p).rightJustified(3, u'0'), name, -1});
        }
        // InFileList counts from 1, hence the minus 1; nameNode turns a name's position into its
        // node index.
        const int parent = nameNode[size_t(p - 1)];
        nodes_.push_back({nodes_[size_t(parent)].key + QString::number(i),
                          ToHexStr(project_.blocks[i].StartAddress, 8), parent});
    }
}

void DeleteBlockForm::Delete(int index) {
    if (index < 0 || index >= int(nodes_.size())) return;
    const Node node = nodes_[size_t(index)];
    // Runs from the back because RemoveBlock shifts the later blocks down; the indexes still to be
    // visited stay valid.
    for (int i = int(project_.blocks.size()) - 1; i >= 0; --i) {
        const CdiRecord& b = project_.blocks[size_t(i)];
        // A file-name node removes each block of that name. A block node is matched by its
        // parent's name and its address text, and the loop ends after one removal.
        if (node.parent < 0) {
            if (b.FileName.text() == node.text) RemoveBlock(project_, i);
        } else if (b.FileName.text() == nodes_[size_t(node.parent)].text &&
                   ToHexStr(b.StartAddress, 8) == node.text) {
            RemoveBlock(project_, i);
            break;
        }
    }
    LoadFileModelList();
}

} // namespace hrx
