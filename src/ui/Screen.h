#pragma once

#include "ui/ControlDesign.h"
#include "ui/Controls.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <span>

class QMenu;

// A screen: a window whose objectName is the screen's name and whose controls are reached by
// name (and index). Controls sit on the central widget, so the inner area excludes the menu bar.
class Screen : public QMainWindow {
    Q_OBJECT
public:
    enum class Border { None, FixedDialog };

    Screen(const QString& name, double designWidth, double designHeight,
           Border border = Border::None);

    // Run by the opener: before the screen is translated, after it is translated and fitted,
    // and right after it is shown.
    virtual void beforeTranslation() {}
    virtual void load() {}
    virtual void activate();

    QWidget* canvas() const { return canvas_; }
    const QList<QObject*>& controls() const { return controls_; }
    // Case-insensitive name; index -1 for a control outside any array.
    QObject* control(QStringView name, int index = -1) const;
    template <typename T> T* get(QStringView name, int index = -1) const
    {
        return qobject_cast<T*>(control(name, index));
    }

    QWidget* build(const ControlDesign& row);
    void buildAll(std::span<const ControlDesign> rows);
    // A line of the screen (an axis, a wire, a column line) from X1,Y1 to X2,Y2 in twips.
    LineControl* buildLine(const QString& name, int index, const LineControl::Ends& ends,
                           int width);
    void registerControl(QObject* control, const QString& name, int index = -1);
    // A menu bar entry that acts when clicked, a menu bar entry with items, an item.
    QAction* addMenuEntry(const QString& name, const QString& caption);
    QMenu* addMenu(const QString& name, const QString& caption);
    QAction* addMenuItem(QMenu* menu, const QString& name, int index, const QString& caption);

    void setBackground(const QColor& colour);
    QColor background() const;

    // Full screen: the top left corner of the monitor the program is on, its whole size, and
    // the window manager's full-screen state; in windowed mode the place and size of the last
    // windowed screen, or at first the design size, centred.
    void fillDisplay();
    // A hidden frame of option buttons; a click on an option, also on the one already
    // selected (so the chooser can always be closed), runs choose with its index.
    void buildChooser(const ControlDesign& frame, std::span<const ControlDesign> options,
                      std::function<void(int)> choose);
    // Moves a chooser frame to the top left corner and shows it over the screen, with the
    // keyboard focus on its selected option; Tab goes round its options only.
    void showOverScreen(QWidget* frame);
    // Hides it again; a focus it held goes to the screen itself, not on to another control.
    void hideOverScreen(QWidget* frame);
    // The chooser frame shown over the screen, or nullptr.
    QWidget* frameOverScreen() const;
    // Closes the screen for its successor; any other close (Alt+F4, the window's title bar)
    // goes to closeRequested instead.
    void leave();
    // leave() has been asked: the screen is closing for its successor.
    bool isLeaving() const { return leaving_; }
    // While held, leave() only hides the screen; it closes when the last hold ends. A click that
    // runs an animation holds its screen, so the screen is never deleted under that click.
    void hold();
    void release();
    // Runs once, right after the screen's first picture is on the display: for the work that
    // picture need not wait for.
    void afterFirstPicture(std::function<void()> then);
    QSizeF innerSizeTwips() const;
    TwipsRect geometryTwips() const;
    void setGeometryTwips(const TwipsRect& rect);
    // The design size is the inner area; a menu bar adds its own height on top.
    void applyDesignSize();

Q_SIGNALS:
    // The inner area changed size; the screen's fitter rescales the controls.
    void resized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A close the screen did not ask for, or Escape; true when the screen has dealt with it (an
    // exercise asks whether to leave, a menu goes back). By default the screen simply closes,
    // and Escape does nothing.
    virtual bool closeRequested() { return false; }
    // After the fitter has rescaled the controls; screens that place things by their content use
    // it.
    virtual void afterResize() {}

private:
    void placeWindow();
    void coverMonitor();
    void followMonitor();
    void monitorChanged();
    void keepPlace();

    bool leaving_ = false;
    bool placed_ = false; // by fillDisplay: no longer at the loading size
    int holds_ = 0;
    std::function<void()> afterFirstPicture_;
    double designWidth_;
    double designHeight_;
    QWidget* canvas_;
    QList<QObject*> controls_;
    QPointer<QWidget> overScreen_;
};
