#include "frame/AnswerPad.h"

#include "frame/AppState.h"
#include "frame/TypedAnswer.h"
#include "lang/Catalogue.h"
#include "ui/Controls.h"
#include "ui/RepeatedPress.h"
#include "ui/Screen.h"
#include "ui/TouchInput.h"
#include "ui/clsResize.h"
#include "words/NumberToWords.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// Key sizes on a 1920 x 1080 display, whose screens have an area about 1050 pixels high: the
// least a finger hits (36 pixels, 9 mm on a 21.5-inch display) and what is large enough; and the
// room kept round the pad, wider than the focus ring round a control. Other displays scale them,
// large text makes the keys larger still; never below the least here.
constexpr double kAreaAt1080 = 1050;
constexpr double kSmallestKey = 36;
constexpr double kLargestKey = 84;
constexpr double kClearance = 12;
constexpr int kLeastClearance = 8;
constexpr int kLeastKey = 24;
// Where no room takes keys of the least size, smaller ones still beat keys over the design.
constexpr int kLeastKeyAtAll = 16;
// The keys where the pad stands may be this much smaller than elsewhere before it moves.
constexpr double kKeepWithin = 1.2;
// How much larger keys must be to stand where hidden controls may come.
constexpr double kMuchLarger = 1.5;
// Large text grows the keys by half as much as it grows the type, and by half at most.
constexpr double kMostGrowth = 1.5;

const QString kDigits = QStringLiteral("1234567890");
// The words of the Enter key: the name the step texts give it.
const QString kEnterName = QStringLiteral("0200");

// The plain letter an accented one goes after ("É" after "E", "ß" after "S").
QChar plainLetter(QChar letter)
{
    if (letter == u'ß' || letter == u'\u1E9E')
        return u'S';
    const QString decomposed = QString(letter).normalized(QString::NormalizationForm_D);
    return decomposed.front();
}

// What a keyboard key sends for the character.
Qt::Key keyFor(QChar character)
{
    if (character == u' ')
        return Qt::Key_Space;
    if (character == u'-')
        return Qt::Key_Minus;
    return Qt::Key(character.toUpper().unicode());
}

// A key pressed and released on the box, as a keyboard sends it.
void sendKey(TextBoxControl* box, Qt::Key key, const QString& text)
{
    const QPointer<TextBoxControl> target(box);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

bool isChooserFrame(const QWidget* widget)
{
    return qobject_cast<const QGroupBox*>(widget) != nullptr;
}

} // namespace

QString padLetters(int wordsLanguage)
{
    QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int n = 0; n <= 99; ++n) {
        for (const QChar c : NumberInCapitals(n, wordsLanguage)) {
            if (c.isLetter() && !letters.contains(c))
                letters += c;
        }
    }
    std::stable_sort(letters.begin(), letters.end(), [](QChar a, QChar b) {
        const QChar plainA = plainLetter(a);
        const QChar plainB = plainLetter(b);
        if (plainA != plainB)
            return plainA < plainB;
        return a == plainA && b != plainB; // the plain letter first
    });
    return letters;
}

AnswerPad::AnswerPad(Screen* screen) : QWidget(screen), screen_(screen)
{
    setObjectName(QStringLiteral("answerPad"));
    setFocusPolicy(Qt::NoFocus);
    hide();
    screen->installEventFilter(this);
    screen->canvas()->installEventFilter(this);
    connect(screen, &Screen::resized, this, &AnswerPad::followLater);
}

void AnswerPad::serve(Screen* screen, TextBoxControl* box)
{
    AnswerPad* pad = of(screen);
    if (!pad)
        pad = new AnswerPad(screen);
    pad->addBox(box);
}

AnswerPad* AnswerPad::of(const Screen* screen)
{
    return screen ? screen->findChild<AnswerPad*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void AnswerPad::addBox(TextBoxControl* box)
{
    boxes_.emplace_back(box);
    box->installEventFilter(this);
}

TextBoxControl* AnswerPad::servedBox() const
{
    const QWidget* focus = QApplication::focusWidget();
    TextBoxControl* open = nullptr;
    int opened = 0;
    for (const QPointer<TextBoxControl>& box : boxes_) {
        if (!box || !box->isEnabled() || !box->isVisible())
            continue;
        if (box == focus)
            return box;
        open = box;
        ++opened;
    }
    // Two open and neither chosen: no box is asked for.
    return opened == 1 ? open : nullptr;
}

PadKey* AnswerPad::characterKey(QChar character) const
{
    for (PadKey* key : keys_) {
        if ((key->kind() == PadKey::Kind::Character || key->kind() == PadKey::Kind::Blank) &&
            key->character() == character)
            return key;
    }
    return nullptr;
}

PadKey* AnswerPad::keyOfKind(PadKey::Kind kind) const
{
    const auto found = std::find_if(keys_.begin(), keys_.end(),
                                    [kind](const PadKey* key) { return key->kind() == kind; });
    return found == keys_.end() ? nullptr : *found;
}

PadKey* AnswerPad::backspaceKey() const
{
    return keyOfKind(PadKey::Kind::Backspace);
}

PadKey* AnswerPad::enterKey() const
{
    return keyOfKind(PadKey::Kind::Enter);
}

QRect AnswerPad::placeOnScreen() const
{
    return geometry().translated(-screen_->canvas()->pos());
}

void AnswerPad::buildKeys()
{
    const bool inWords =
        std::any_of(boxes_.begin(), boxes_.end(),
                    [](const QPointer<TextBoxControl>& box) { return box && takesWords(box); });
    const QString characters = inWords ? padLetters(currentWordsLanguage()) : kDigits;
    for (const QChar c : characters)
        keys_ << new PadKey(PadKey::Kind::Character, c, this);
    if (inWords) {
        keys_ << new PadKey(PadKey::Kind::Blank, u' ', this);
        keys_ << new PadKey(PadKey::Kind::Character, u'-', this);
    }
    keys_ << new PadKey(PadKey::Kind::Backspace, QChar(), this);
    auto* enter = new PadKey(PadKey::Kind::Enter, QChar(), this);
    enter->setCaption(GetText(kEnterName).trimmed());
    keys_ << enter;
    for (PadKey* key : keys_)
        connect(key, &QAbstractButton::clicked, this, [this, key] { press(key); });
}

void AnswerPad::press(const PadKey* key)
{
    TextBoxControl* box = servedBox();
    if (!box)
        return;
    box->setFocus(Qt::OtherFocusReason);
    switch (key->kind()) {
    case PadKey::Kind::Character:
    case PadKey::Kind::Blank:
        sendKey(box, keyFor(key->character()), QString(key->character()));
        break;
    case PadKey::Kind::Backspace:
        sendKey(box, Qt::Key_Backspace, QString(QChar(TextBoxControl::kBackspaceCode)));
        break;
    case PadKey::Kind::Enter:
        sendKey(box, Qt::Key_Return, QStringLiteral("\r"));
        break;
    }
}

bool AnswerPad::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        // A finger or a pen anywhere on the screen: a child who has no keyboard at hand.
        if (!touched_ && byFingerOrPen(*static_cast<QPointerEvent*>(event))) {
            touched_ = true;
            followLater();
        }
        break;
    case QEvent::Show:
        if (watched == screen_ && screen_->windowHandle())
            screen_->windowHandle()->installEventFilter(this);
        followLater();
        break;
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::EnabledChange:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched != screen_->windowHandle())
            followLater();
        break;
    case QEvent::ChildAdded:
        if (watched == screen_->canvas())
            followLater();
        break;
    default:
        break;
    }
    return false;
}

void AnswerPad::followLater()
{
    if (std::exchange(following_, true))
        return;
    QTimer::singleShot(0, this, &AnswerPad::follow);
}

PadRoom AnswerPad::room(bool withHidden) const
{
    QWidget* canvas = screen_->canvas();
    PadRoom room;
    room.area = canvas->rect();
    const QList<QObject*>& controls = screen_->controls();
    for (QObject* child : canvas->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        // The screen's controls, shown or (withHidden) still hidden: beads and rods to come, a
        // step's text; never a chooser, which covers the screen when shown. And any other
        // control shown on it; the copy of a dragged digit and the focus ring let presses
        // through to what is under them.
        const bool design =
            controls.contains(widget)
                ? !isChooserFrame(widget) && (withHidden || widget->isVisible())
                : widget->isVisible() && !widget->testAttribute(Qt::WA_TransparentForMouseEvents);
        if (design)
            room.taken.push_back(widget->geometry());
    }
    const TextBoxControl* near = servedBox();
    if (!near && !boxes_.empty())
        near = boxes_.front();
    if (near)
        room.near = QRect(near->mapTo(canvas, QPoint(0, 0)), near->size());
    return room;
}

int AnswerPad::clearance() const
{
    return std::max(kLeastClearance,
                    int(std::lround(kClearance * screen_->canvas()->height() / kAreaAt1080)));
}

std::optional<PadPlace> AnswerPad::findPlace() const
{
    const double unit = screen_->canvas()->height() / kAreaAt1080;
    const clsResize* fitter = appState().Fitter.get();
    const double text = fitter && fitter->SourceForm() == screen_ ? fitter->appliedTextScale() : 1;
    const double growth = std::clamp(1 + (text - 1) / 2, 1.0, kMostGrowth);
    const int smallest = std::max(kLeastKey, int(std::lround(kSmallestKey * unit * growth)));
    PadKeys sizes{.count = static_cast<int>(keys_.size()),
                  .smallest = smallest,
                  .largest = int(std::lround(kLargestKey * unit * growth)),
                  .clearance = clearance()};
    // Clear of what the screen may still show (beads and rods to come); but where only the
    // room of what it shows now takes much larger keys, there, moving when more comes (a
    // picture that changes with the question). Smaller keys where neither has room.
    const PadRoom all = room(true);
    const PadRoom shown = room(false);
    for (const int least : {smallest, std::max(kLeastKeyAtAll, smallest * 2 / 3)}) {
        sizes.smallest = least;
        const std::optional<PadPlace> clear = placePad(all, sizes);
        const std::optional<PadPlace> now = placePad(shown, sizes);
        if (clear && (!now || now->key < kMuchLarger * clear->key))
            return clear;
        if (now)
            return now;
    }
    return std::nullopt;
}

void AnswerPad::follow()
{
    following_ = false;
    if (!std::exchange(watching_, true)) {
        for (QObject* control : screen_->controls()) {
            if (auto* widget = qobject_cast<QWidget*>(control);
                widget && widget->parentWidget() == screen_->canvas())
                widget->installEventFilter(this);
        }
    }
    // A screen opened by a finger has a child without a mouse before it.
    touched_ = touched_ || openedByFingerOrPen(screen_);
    const bool wanted = (appState().TouchPad || touched_) && !boxes_.empty() &&
                        screen_->isVisible() && !screen_->frameOverScreen();
    if (!wanted) {
        hide();
        return;
    }
    if (keys_.isEmpty())
        buildKeys();

    std::optional<PadPlace> place = findPlace();
    if (!place) {
        hide();
        return;
    }
    // Where it stands it stays, as long as it meets nothing there and its keys are nearly as
    // large: a child finds the keys where they were at the next step and the next question.
    if (isVisible() && place_ && placedIn_ == screen_->canvas()->size() &&
        place_->key * kKeepWithin >= place->key &&
        staysClear(place_->rect, room(false), clearance()))
        place = place_;
    place_ = place;
    placedIn_ = screen_->canvas()->size();
    // Row by row; the Enter key takes the rest of the last row.
    const int step = place->key + place->gap;
    for (int i = 0; i < keys_.size(); ++i) {
        const int column = i % place->columns;
        const int row = i / place->columns;
        const int span = i == keys_.size() - 1 ? place->columns - column : 1;
        keys_[i]->setGeometry(place->gap + column * step, place->gap + row * step,
                              span * step - place->gap, place->key);
    }
    const bool open = servedBox() != nullptr;
    for (PadKey* key : keys_)
        key->setEnabled(open);
    setGeometry(place->rect.translated(screen_->canvas()->pos()));
    show();
    raise();
}

void AnswerPad::paintEvent(QPaintEvent*)
{
    // A plain panel under the keys, so they read on every background colour of the screens.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x404040), 2));
    painter.setBrush(QColor(0xDDDDDD));
    const double corner = keys_.isEmpty() ? 4 : keys_.front()->height() / 6.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), corner, corner);
}
