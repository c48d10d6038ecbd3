#pragma once
// The update window (FrmUpdate) and its delete dialog without widgets: the port and speed
// choice, the project tree, the block fields with the start-address box, the project files,
// the flat image, and what the radio read and write hand to the update exchange.
//
// The working project outlives the window (closing and reopening it shows the same blocks).

#include "updateblocks.h"
#include "updateproject.h"

#include "link/toolportbox.h"
#include "link/updateexchange.h"

#include "core/services/questions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace hrx {

struct LinkState;

// The program's working update project and the form of the header it was opened from
// ("V200", "V100", or empty for a project never opened from a file).
UpdateProject& WorkingUpdateProject();
QString& UpdateFileVersion();

struct UpdateTreeNode {
    QString key;
    QString text;
};

// What the read's question about the codeplug needs of the main window.
struct UpdateCodeplugHooks {
    std::function<bool()> codeplugChanged;
    // Yes, No and Cancel with the exclamation icon.
    std::function<Answer(const QString& text)> askSave;
    // The main window's File Save of the codeplug; true when it was written.
    std::function<bool()> saveCodeplug;
};

class UpdateForm {
public:
    // `link`: the link state whose echo switch the window sets.
    explicit UpdateForm(LinkState& link, UpdateProject& project = WorkingUpdateProject(),
                        QString& fileVersion = UpdateFileVersion());

    // --- port, speed and echo -----------------------------------------------------------
    static const QStringList& Speeds();
    // The port box at the port the radio exchanges use, and the speed from "PortSpeed", else
    // the first. Nothing is written.
    void InitCommList();
    const ToolPortBox& portBox() const { return ports_; }
    const QString& port() const;
    const QString& speed() const { return speed_; }
    // Another port than the one in use is written under "comPort"; see ToolPortBox.
    void choosePort(int row);
    void chooseSpeed(const QString& speed); // written under "PortSpeed"
    // "Duplex" ticked: no echo.
    void setDuplex(bool duplex);

    // --- the tree and the block fields ---------------------------------------------------
    const QString& projectPath() const { return path_; }
    std::vector<UpdateTreeNode> treeNodes() const;
    static int GetInfoIndex(const QString& key);
    bool hasBlocks() const { return !project_.blocks.empty(); }
    int selectedBlock() const { return selected_; }
    void selectNode(const QString& key);
    QString startText() const;
    QString lengthText() const;
    int blockKind() const;
    bool plainFlag() const;
    QString firstBytesText() const;
    QString modelText() const { return project_.header.ModelText.text(); }
    QString versionText() const { return project_.header.VersionText.text(); }
    int enciphered() const { return project_.header.Enciphered; }

    // The start-address box: the key filter (nothing: refused), and the text taken into the
    // selected block as a 32-bit hexadecimal number.
    static std::optional<QChar> FilterAddressKey(QChar key);
    void setStartText(const QString& text);

    // --- commands --------------------------------------------------------------------------
    // "File Open Succesed!" or "File Open Failed!" (also for a cancelled dialog: empty path).
    bool Open(const QString& path, const UpdateCipher& cipher);
    bool Save(const QString& path);
    bool AddBlock(const QString& path);
    // The flat image of the blocks, after the layout check and build (their messages shown).
    std::optional<QByteArray> MakeBinImage();

    // The read: the codeplug's save question first (Yes saves the codeplug, Cancel stops),
    // then the blocks must lie in the pages the radio gives back. The job to run, or nothing.
    std::optional<UpdateJob> ReadJob(const UpdateCodeplugHooks& hooks);
    // After a successful read: the pages into the blocks.
    void TakeRead(const QByteArray& pages);
    // The write: "Please Open Program Update File!" without data, then the layout check.
    std::optional<UpdateJob> WriteJob();

    const UpdateProject& project() const { return project_; }

private:
    LinkState& link_;
    UpdateProject& project_;
    QString& version_;
    QString path_ = QStringLiteral("New.spi");
    int selected_ = 0;
    ToolPortBox ports_;
    QString speed_;
};

// The delete dialog's tree: the distinct file names, each with its blocks.
class DeleteBlockForm {
public:
    explicit DeleteBlockForm(UpdateProject& project = WorkingUpdateProject());

    struct Node {
        QString key;
        QString text;
        int parent = -1; // index of the file-name node; -1 for a file name
    };
    const std::vector<Node>& nodes() const { return nodes_; }
    void LoadFileModelList();
    // 1-based position of the name in the list of names, 0 when absent.
    int InFileList(const QString& name) const;
    // Deletes what node `index` stands for: one block, or every block of a file name.
    void Delete(int index);

private:
    UpdateProject& project_;
    QStringList names_;
    std::vector<Node> nodes_;
};

} // namespace hrx
