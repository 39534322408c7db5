#pragma once

#include <QFont>
#include <QPointer>
#include <cstdint>
#include <vector>

class Screen;
class QObject;

// Rescales every control of one screen in proportion to its inner area, always from the
// design values captured once, so repeated resizes do not accumulate rounding errors. With
// large text on it also grows every font, the menus' too, from the design font captured then.
class clsResize {
public:
    clsResize();
    ~clsResize();
    Screen* SourceForm() const;
    void setSourceForm(Screen* screen);

    // Centres the screen on the display at percent of its width and height, then rescales.
    void SizeFormToScreen(int percent);
    // The first call on a new object only captures the layout; later calls rescale.
    void ResizeControls();
    void ReInitialise();

    bool needsCapture() const { return needsCapture_; }
    // How much larger than designed the fonts are drawn now (1 with large text off).
    double appliedTextScale() const { return appliedTextScale_; }
    std::int32_t designWidth() const { return designWidth_; }
    std::int32_t designHeight() const { return designHeight_; }

    // Which measures a tag lets the fitter change: L, T, W, H (X1, Y1, X2, Y2 for a line).
    struct Rule {
        bool left = true, top = true, width = true, height = true;
    };
    static Rule ruleFromTag(const QString& tag);

private:
    struct LayoutRecord {
        QPointer<QObject> control;
        std::int32_t measures[4] = {0, 0, 0, 0};
    };
    struct FontRecord {
        QPointer<QWidget> widget;
        QFont design;
    };

    void CaptureLayout();
    double textScaleNow() const;
    void applyTextScale(double scale);

    QPointer<Screen> source_;
    std::int32_t designWidth_ = 0;
    std::int32_t designHeight_ = 0;
    bool needsCapture_ = true;
    std::vector<LayoutRecord> records_;
    std::vector<FontRecord> fonts_; // the controls', the menu bar's and the menus' design fonts
    double appliedTextScale_ = 1.0;
};
