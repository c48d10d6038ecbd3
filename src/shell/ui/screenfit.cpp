#include "screenfit.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr const char* ScreenFrameMark = "hrxScreenFrame";

// The frame the window system drew around `w`; none while it has not framed it yet.
QMargins knownFrameOf(const QWidget* w) {
    const QWindow* handle = w->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// The frame the window system draws around `window`: its own once it is known, else that of
// another window shown, else a guess at a title bar and thin borders.
QMargins windowFrameOf(const QWidget* window) {
    if (const QMargins own = knownFrameOf(window); !own.isNull()) return own;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible())
            if (const QMargins other = knownFrameOf(w); !other.isNull()) return other;
    return QMargins(5, 35, 5, 5);
}

// Windows of their own; menus, tips and message boxes (which size and place themselves as
// they show) are left alone.
bool isFittedWindow(const QWidget* w) {
    if (!w->isWindow() || qobject_cast<const QMessageBox*>(w)) return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

QList<QScrollArea*> screenFramesOf(const QWidget* window) {
    QList<QScrollArea*> frames;
    for (QScrollArea* f : window->findChildren<QScrollArea*>())
        if (f->property(ScreenFrameMark).toBool() && f->window() == window) frames << f;
    return frames;
}

// The window's size with room for the whole page of each of its screen frames.
QSize sizeForPages(const QWidget* window, const QList<QScrollArea*>& frames) {
    QSize more(0, 0);
    for (const QScrollArea* f : frames)
        if (const QWidget* page = f->widget()) {
            const QSize whole = page->sizeHint().expandedTo(page->minimumSizeHint());
            more = more.expandedTo(whole - f->viewport()->size());
        }
    return window->size() + more;
}

bool cannotShrinkTo(const QWidget* window, QSize room) {
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    return least.width() > room.width() || least.height() > room.height();
}

// Moves the window's layout, with the widgets it places, onto a page in a screen frame.
void putInScreenFrame(QWidget* window) {
    QLayout* layout = window->layout();
    QList<QWidget*> shown;
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->isHidden()) shown << w;
    auto* page = new QWidget;
    page->setLayout(layout);
    // Widgets that change parents are hidden on the way.
    for (QWidget* w : shown)
        if (w->parentWidget() != window) w->show();
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    QScrollArea* frame = MakeScreenFrame(page, window);
    outer->addWidget(frame);
    frame->show();
    outer->activate();
}

// Where a dialog that has no place yet goes: over the middle of its parent's window, else of
// the area.
QPoint placeOver(const QWidget* dialog, QSize outer, const QRect& area) {
    const QWidget* over = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    const QRect base = over && over->isVisible() ? over->frameGeometry() : area;
    return base.center() - QPoint(outer.width() / 2, outer.height() / 2);
}

// Fits a shown window once more each time the frame the window system drew around it
// changes, for a while after it was shown: a window shown before it was framed was fitted to
// a guess. A window system does not tell when it has framed a window, nor are the first
// margins it gives always the last, so the frame is looked at as the window is placed and
// sized, and every 50 ms besides, until it has stayed for half a second (or for five seconds
// when there is none, without a window manager).
class FrameWatch : public QObject {
public:
    static void Start(QWidget* window) {
        auto* watch =
            static_cast<FrameWatch*>(window->findChild<QObject*>(Name, Qt::FindDirectChildrenOnly));
        if (!watch) watch = new FrameWatch(window);
        watch->start();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // After the event, so that the window's own handling has its new frame.
        if (timer_.isActive() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            QMetaObject::invokeMethod(this, &FrameWatch::look, Qt::QueuedConnection);
        return false;
    }

private:
    static constexpr QLatin1StringView Name{"hrxFrameWatch"};

    explicit FrameWatch(QWidget* window) : QObject(window), window_(window) {
        setObjectName(Name);
        window->installEventFilter(this);
        connect(&timer_, &QTimer::timeout, this, [this] {
            look();
            if ((!fitted_.isNull() && still_.elapsed() >= 500) || ++looks_ >= 100 ||
                !window_->isVisible())
                timer_.stop();
        });
    }

    void start() {
        fitted_ = knownFrameOf(window_);
        looks_ = 0;
        still_.start();
        timer_.start(50);
    }

    void look() {
        const QMargins frame = knownFrameOf(window_);
        if (!timer_.isActive() || frame.isNull() || frame == fitted_) return;
        fitted_ = frame;
        still_.restart();
        FitToScreen(window_);
    }

    QWidget* window_;
    QMargins fitted_;
    QTimer timer_;
    QElapsedTimer still_;
    int looks_ = 0;
};

class ScreenFitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A spontaneous show is the window system giving a hidden window back, where it was.
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && isFittedWindow(w)) {
                FitToScreen(w);
                if (w->windowHandle()) FrameWatch::Start(w);
            }
        }
        return false;
    }
};

} // namespace

QScrollArea* MakeScreenFrame(QWidget* page, QWidget* parent) {
    auto* frame = new QScrollArea(parent);
    frame->setProperty(ScreenFrameMark, true);
    frame->setWidget(page);
    frame->setWidgetResizable(true);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

int TitleBarWidth(const QWidget* window) {
    QString title = window->windowTitle();
    title.replace(u"[*]"_s, u"*"_s);
    if (title.isEmpty()) return 0;
    // Title bars commonly draw the title in bold, in the window's or the desktop's font.
    QFont own = window->font();
    own.setBold(true);
    QFont plain = QApplication::font();
    plain.setBold(true);
    const QFontMetrics ownMetrics(own);
    const QFontMetrics plainMetrics(plain);
    const int text =
        std::max(ownMetrics.horizontalAdvance(title), plainMetrics.horizontalAdvance(title));
    const int line = std::max(ownMetrics.height(), plainMetrics.height());
    const int button = std::max(
        2 * line, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    // The icon and the minimize, maximize and close buttons.
    return text + 4 * button;
}

void FitToScreen(QWidget* window) {
    if (!window || !isFittedWindow(window)) return;
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = windowFrameOf(window);
    const QSize room = area.size().shrunkBy(frame);

    QList<QScrollArea*> frames = screenFramesOf(window);
    if (frames.isEmpty() && window->layout() && !qobject_cast<QMainWindow*>(window) &&
        cannotShrinkTo(window, room)) {
        putInScreenFrame(window);
        frames = screenFramesOf(window);
    }
    QSize size = sizeForPages(window, frames);
    size.setWidth(std::max(size.width(), TitleBarWidth(window)));
    if (!frames.isEmpty()) {
        // A page cut in one direction scrolls with a bar across the other.
        const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
        if (size.height() > room.height()) size.rwidth() += bar;
        if (size.width() > room.width()) size.rheight() += bar;
    }
    size = size.boundedTo(room).boundedTo(window->maximumSize());
    const bool resized = size != window->size();
    if (resized) window->resize(size);

    // Other windows without a place are placed by the window system.
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const bool dialog = qobject_cast<QDialog*>(window) != nullptr;
    if (!placed && !dialog) return;
    const QSize outer = window->size().grownBy(frame);
    QPoint at = placed ? window->pos() : placeOver(window, outer, area);
    at.setX(std::clamp(at.x(), area.left(),
                       std::max(area.left(), area.left() + area.width() - outer.width())));
    at.setY(std::clamp(at.y(), area.top(),
                       std::max(area.top(), area.top() + area.height() - outer.height())));
    QWindow* handle = window->windowHandle();
    if (handle && knownFrameOf(window).isNull()) {
        // Not framed yet: once its native window exists, a resize or a move makes the position
        // that of the window's inside, and the frame would start a title bar higher, above
        // the screen at its top. The widget is moved first (else showing it would set its
        // old place once more), then the position is given as the frame's.
        if (resized || at != window->pos() || !placed) {
            window->move(at);
            handle->setFramePosition(at);
        }
    } else if (at != window->pos() || !placed) {
        window->move(at);
    }
}

void FitWindowsAsShown() {
    static QObject* const filter = [] {
        auto* f = new ScreenFitFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(f);
        return f;
    }();
    Q_UNUSED(filter);
}

} // namespace hrx
