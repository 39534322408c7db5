#include "ui/Screen.h"

#include "ui/ControlText.h"
#include "ui/Controls.h"
#include "ui/FingerTargets.h"
#include "ui/FocusMark.h"
#include "ui/Keyboard.h"
#include "ui/MenuBarKeys.h"
#include "ui/Monitor.h"
#include "ui/TextSize.h"
#include "ui/WindowMode.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace {

// The screens' background until they choose their own.
constexpr QRgb kDefaultBackground = 0x00FFFF;

QFont fontOf(const FontDesign& row)
{
    QFont font(QString::fromLatin1(row.family));
    font.setPointSizeF(row.points);
    font.setBold(row.bold);
    return font;
}

Qt::Alignment alignmentOf(Align align)
{
    switch (align) {
    case Align::Centre:
    case Align::Middle:
        return Qt::AlignCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QWidget* makeWidget(const ControlDesign& row, QWidget* parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new LabelControl(parent);
        label->setText(caption);
        // Design labels align to the top like the toolkit they were drawn in.
        label->setAlignment(row.align == Align::Middle
                                ? Qt::AlignCenter
                                : (alignmentOf(row.align) & Qt::AlignHorizontal_Mask) |
                                      Qt::AlignTop);
        if (row.opaque)
            setBackColour(label, label->palette().color(QPalette::Base));
        if (row.border)
            label->setFrameShape(QFrame::Box);
        return label;
    }
    case ControlKind::Button: {
        auto* button = new ButtonControl(parent);
        button->setCaption(caption);
        if (row.picture)
            button->setPicture(QString::fromLatin1(row.picture));
        return button;
    }
    case ControlKind::TextBox: {
        auto* box = new TextBoxControl(parent);
        box->setText(caption);
        box->setAlignment(alignmentOf(row.align));
        if (row.maxLength > 0)
            box->setMaxLength(row.maxLength);
        return box;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(caption, parent);
        clickOnEnter(box);
        return box;
    }
    case ControlKind::Option:
        return new QRadioButton(caption, parent);
    case ControlKind::Frame: {
        auto* frame = new QGroupBox(caption, parent);
        frame->setAutoFillBackground(true);
        return frame;
    }
    case ControlKind::Panel:
        return new PanelControl(parent);
    case ControlKind::Image: {
        auto* image = new ImageControl(parent);
        if (row.picture)
            image->setPicture(QString::fromLatin1(row.picture));
        return image;
    }
    case ControlKind::Rectangle:
    case ControlKind::Circle: {
        auto* shape =
            new ShapeControl(row.kind == ControlKind::Circle ? ShapeControl::Shape::Circle
                                                             : ShapeControl::Shape::Rectangle,
                             parent);
        shape->setBorder(row.border);
        return shape;
    }
    }
    return nullptr;
}

// A design colour, given to each kind where that kind shows it.
void applyColour(QWidget* widget, QRgb rgb)
{
    const QColor colour(rgb);
    if (auto* shape = qobject_cast<ShapeControl*>(widget))
        shape->setFillColour(colour);
    else if (auto* button = qobject_cast<ButtonControl*>(widget))
        button->setBackColour(colour);
    else if (auto* box = qobject_cast<TextBoxControl*>(widget))
        box->setBoxColours(colour, box->palette().color(QPalette::Active, QPalette::Text));
    else
        setBackColour(widget, colour);
}

} // namespace

Screen::Screen(const QString& name, double designWidth, double designHeight, Border border)
    : designWidth_(designWidth), designHeight_(designHeight), canvas_(new QWidget(this))
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    if (windowedScreens())
        setWindowFlags(Qt::Window);
    else if (border == Border::None)
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    else
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Made on the monitor the program is on, where its predecessor is.
    setScreen(programMonitor());
    canvas_->setObjectName(QStringLiteral("canvas"));
    // A click on the background takes the focus off any control (see eventFilter). The canvas
    // takes no focus from a click itself, or a click on a control that leaves the focus where
    // it was would bring it here.
    canvas_->setFocusPolicy(Qt::NoFocus);
    new FocusMark(canvas_);
    setCentralWidget(canvas_);
    canvas_->installEventFilter(this);
    setBackground(QColor(kDefaultBackground));
    applyDesignSize();
    // Escape asks what a close from outside asks (an exercise whether to leave, the main menu
    // whether to quit; a submenu goes back); F10 opens the menu bar as a lone Alt does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { closeRequested(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        if (auto* bar = qobject_cast<QMenuBar*>(menuWidget()))
            toggleMenuBarByKeys(bar);
    });
}

void Screen::applyDesignSize()
{
    const QMenuBar* bar = qobject_cast<QMenuBar*>(menuWidget());
    const int menuHeight = bar ? bar->sizeHint().height() : 0;
    resize(twipsToPixels(designWidth_), twipsToPixels(designHeight_) + menuHeight);
}

void Screen::activate()
{
    fillDisplay();
    // No control waits with the focus mark as if chosen; the first Tab comes to the first one.
    canvas_->setFocus();
}

QObject* Screen::control(QStringView name, int index) const
{
    for (QObject* candidate : controls_) {
        // The name first: reading the index property is the dearer test.
        if (candidate->objectName().compare(name, Qt::CaseInsensitive) == 0 &&
            controlIndex(candidate) == index)
            return candidate;
    }
    return nullptr;
}

QWidget* Screen::build(const ControlDesign& row)
{
    QWidget* parent = canvas_;
    if (row.container) {
        parent = get<QWidget>(QString::fromLatin1(row.container));
        // A design fault: the control would show in a place nobody drew it.
        if (!parent)
            qFatal("%s: %s is designed inside %s, which the screen has not built",
                   qPrintable(objectName()), row.name, row.container);
    }
    QWidget* widget = makeWidget(row, parent);
    widget->setFont(fontOf(row.font));
    // A dot or tick box as large as the text beside it, so a child can see and hit it.
    if (row.kind == ControlKind::Option || row.kind == ControlKind::CheckBox)
        useTextSizedIndicator(widget);
    if (row.colour >= 0)
        applyColour(widget, static_cast<QRgb>(row.colour));
    setTwipsGeometry(widget, row.place);
    if (row.handPointer)
        widget->setCursor(Qt::PointingHandCursor);
    if (row.clickKeepsFocus)
        widget->setFocusPolicy(Qt::TabFocus);
    widget->setEnabled(!row.disabled);
    widget->setVisible(!row.hidden);
    registerControl(widget, QString::fromLatin1(row.name), row.index);
    setSpokenRole(widget, row.spoken);
    return widget;
}

void Screen::buildAll(std::span<const ControlDesign> rows)
{
    for (const ControlDesign& row : rows)
        build(row);
}

LineControl* Screen::buildLine(const QString& name, int index, const LineControl::Ends& ends,
                               int width)
{
    auto* line = new LineControl(canvas_);
    line->setLineWidth(width);
    line->setEnds(ends);
    registerControl(line, name, index);
    return line;
}

void Screen::registerControl(QObject* control, const QString& name, int index)
{
    control->setObjectName(name);
    setControlIndex(control, index);
    controls_.append(control);
}

QAction* Screen::addMenuEntry(const QString& name, const QString& caption)
{
    QMenuBar* bar = menuBar();
    bar->setFont(fontOf(arial(12)));
    useMenuStyle(bar);
    QAction* action = bar->addAction(caption);
    registerControl(action, name);
    return action;
}

QMenu* Screen::addMenu(const QString& name, const QString& caption)
{
    QAction* entry = addMenuEntry(name, caption);
    auto* menu = new QMenu(this);
    menu->setFont(menuBar()->font());
    useMenuStyle(menu);
    entry->setMenu(menu);
    return menu;
}

QAction* Screen::addMenuItem(QMenu* menu, const QString& name, int index, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    registerControl(action, name, index);
    return action;
}

void Screen::setBackground(const QColor& colour)
{
    QPalette palette = canvas_->palette();
    palette.setColor(QPalette::Window, colour);
    canvas_->setPalette(palette);
    canvas_->setAutoFillBackground(true);
}

QColor Screen::background() const
{
    return canvas_->palette().color(QPalette::Window);
}

void Screen::fillDisplay()
{
    QScreen* monitor = programMonitor();
    if (monitor && screen() != monitor)
        setScreen(monitor); // another X screen: a desktop of its own
    if (windowedScreens())
        placeWindow();
    else if (!isFullScreen())
        coverMonitor();
    followMonitor();
}

void Screen::placeWindow()
{
    // Fonts keep their size however small a window, so it is never smaller than the screen on
    // the smallest display, where every caption fits (the design size alone is too small for
    // some captions and languages).
    const QSizeF display = displaySizeTwips();
    setMinimumSize(kSmallestDisplay.boundedTo(
        QSize(twipsToPixels(display.width()), twipsToPixels(display.height()))));
    if (const WindowPlace kept = keptWindowPlace(); kept.geometry.isValid()) {
        // Where the teacher had the last screen, as large: its inner area, which a window
        // manager frames as it framed the last one.
        setGeometry(kept.geometry);
        if (kept.maximised)
            setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        // The design size in the middle of the monitor, the window manager adding the frame.
        applyDesignSize();
        const QPoint origin = programMonitorGeometry().topLeft();
        move(origin.x() + std::max(0, twipsToPixels(display.width()) - width()) / 2,
             origin.y() + std::max(0, twipsToPixels(display.height()) - height()) / 2);
    }
    placed_ = true;
}

void Screen::coverMonitor()
{
    // A screen with a title bar fills the display with its frame, not with its inner area.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const double left = (inner.left() - outer.left()) * kTwipsPerPixel;
    const double top = (inner.top() - outer.top()) * kTwipsPerPixel;
    const double frameWidth = (outer.width() - inner.width()) * kTwipsPerPixel;
    const double frameHeight = (outer.height() - inner.height()) * kTwipsPerPixel;
    const QSizeF display = displaySizeTwips();
    const QPointF origin = displayOriginTwips();
    setGeometryTwips({origin.x() + left, origin.y() + top, display.width() - frameWidth,
                      display.height() - frameHeight});
    // Without a window manager (Xvfb, a kiosk) the geometry fills the display; with one, the
    // full-screen state keeps its panels and taskbars below the screen, also while a box of the
    // program is open. It comes after the geometry, which would end it. Full screen is the
    // platform's own screen, so it is asked for only when that is the display filled (a test
    // may fix another).
    if (const QScreen* own = screen();
        own && QSizeF(own->geometry().size()) * kTwipsPerPixel == display)
        setWindowState(windowState() | Qt::WindowFullScreen);
    placed_ = true;
}

void Screen::followMonitor()
{
    followMonitorOf(this);
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &Screen::monitorChanged,
                Qt::UniqueConnection);
}

void Screen::monitorChanged()
{
    // Moved to another monitor (by the window manager, the teacher, or a monitor unplugged):
    // the next screens open there, and a full screen covers it without a window manager too.
    // Once the move is over: a move to another X screen makes the window anew.
    QTimer::singleShot(0, this, [this] {
        if (!placed_ || leaving_ || !screen())
            return;
        followMonitorOf(this);
        // Made anew on another X screen, it has yet to be given the keyboard (and, by a window
        // manager, the place above the panels that goes with it).
        if (!isActiveWindow())
            activateWindow();
        if (windowedScreens() || (isFullScreen() && geometry() == screen()->geometry()))
            return; // a window manager has it covered already
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        coverMonitor();
    });
}

void Screen::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    keepPlace();
}

void Screen::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    keepPlace();
}

void Screen::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        keepPlace();
}

void Screen::keepPlace()
{
    // Only once placed: before, the screen is still at its loading size.
    if (!windowedScreens() || !placed_ || !isVisible() || leaving_ || isMinimized())
        return;
    // A maximised window keeps the place it had before, to come back to.
    const bool maximised = isMaximized();
    keepWindowPlace({maximised ? keptWindowPlace().geometry : geometry(), maximised});
}

void Screen::buildChooser(const ControlDesign& frame, std::span<const ControlDesign> options,
                          std::function<void(int)> choose)
{
    build(frame);
    auto* keys = new ChooserKeys(this);
    for (const ControlDesign& row : options) {
        auto* option = qobject_cast<QRadioButton*>(build(row));
        const int index = row.index;
        connect(option, &QRadioButton::clicked, this, [choose, index] { choose(index); });
        keys->add(option);
    }
}

void Screen::showOverScreen(QWidget* frame)
{
    TwipsRect rect = twipsGeometry(frame);
    rect.left = 0;
    rect.top = 0;
    setTwipsGeometry(frame, rect);
    frame->show();
    frame->raise();
    overScreen_ = frame;
    const QList<QRadioButton*> options = frame->findChildren<QRadioButton*>();
    const auto selected =
        std::find_if(options.begin(), options.end(),
                     [](const QRadioButton* option) { return option->isChecked(); });
    if (selected != options.end())
        (*selected)->setFocus(Qt::OtherFocusReason);
    else if (!options.isEmpty())
        options.front()->setFocus(Qt::OtherFocusReason);
}

QWidget* Screen::frameOverScreen() const
{
    return overScreen_ && overScreen_->isVisible() ? overScreen_.data() : nullptr;
}

bool Screen::focusNextPrevChild(bool next)
{
    QWidget* frame = frameOverScreen();
    if (!frame)
        return QMainWindow::focusNextPrevChild(next);
    // The controls under a chooser cannot be seen: Tab stays among its options.
    const QList<QRadioButton*> options = frame->findChildren<QRadioButton*>();
    if (options.isEmpty())
        return QMainWindow::focusNextPrevChild(next);
    const qsizetype at = options.indexOf(qobject_cast<QRadioButton*>(focusWidget()));
    const qsizetype count = options.size();
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    options.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Screen::hideOverScreen(QWidget* frame)
{
    const QWidget* focused = focusWidget();
    const bool heldFocus = focused && frame->isAncestorOf(focused);
    if (heldFocus)
        canvas_->setFocus();
    frame->hide();
    if (overScreen_ == frame)
        overScreen_ = nullptr;
}

QSizeF Screen::innerSizeTwips() const
{
    // A hidden window is laid out only when shown: until then the inner area is the window
    // less the menu bar it will show.
    if (!isVisible()) {
        QSize inner = size();
        if (const QWidget* bar = menuWidget())
            inner.rheight() -= bar->sizeHint().height();
        return QSizeF(inner) * kTwipsPerPixel;
    }
    return QSizeF(canvas_->size()) * kTwipsPerPixel;
}

TwipsRect Screen::geometryTwips() const
{
    const QRect g = geometry();
    return {g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel,
            g.height() * kTwipsPerPixel};
}

void Screen::setGeometryTwips(const TwipsRect& rect)
{
    setGeometry(twipsToPixels(rect.left), twipsToPixels(rect.top), twipsToPixels(rect.width),
                twipsToPixels(rect.height));
}

void Screen::leave()
{
    leaving_ = true;
    if (holds_ > 0)
        hide();
    else
        close();
}

void Screen::hold()
{
    ++holds_;
}

void Screen::release()
{
    if (--holds_ == 0 && leaving_)
        close();
}

void Screen::closeEvent(QCloseEvent* event)
{
    if (!leaving_) {
        const bool handled = closeRequested();
        // A Yes to an exit question has left the screen meanwhile: this close then goes ahead,
        // since the toolkit ignores a second close asked for while one is being handled.
        if (handled && !leaving_) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

void Screen::afterFirstPicture(std::function<void()> then)
{
    afterFirstPicture_ = std::move(then);
}

bool Screen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas_ && event->type() == QEvent::Paint && afterFirstPicture_) {
        // Once this picture has gone to the display.
        QTimer::singleShot(0, this, std::exchange(afterFirstPicture_, {}));
    }
    if (watched == canvas_ && event->type() == QEvent::Resize) {
        Q_EMIT resized();
        afterResize();
    }
    // A press on the background, or on a label or a shape that does not keep it.
    if (watched == canvas_ && event->type() == QEvent::MouseButtonPress)
        canvas_->setFocus(Qt::MouseFocusReason);
    return QMainWindow::eventFilter(watched, event);
}
