// The instructions the column screens write in their label, step by step, fit the label in
// every shipped language: at the smallest display, and with large text on.

#include "TestSupport.h"

#include "app/Startup.h"
#include "frame/AppState.h"
#include "lang/Catalogue.h"
#include "screens/columns/ColumnDesigns.h"
#include "ui/Controls.h"
#include "ui/Screen.h"
#include "ui/TextSize.h"
#include "ui/Twips.h"

#include <QScopeGuard>
#include <QTest>

#include <utility>

namespace {

// The name opens the screen, the design supplies the step keys. The data rows carry only the
// position in this table, so the rows and the test both index it.
const std::pair<const char*, const ColumnDesign*> ColumnScreens[] = {
    {"FormCol1", &kFormCol1}, {"FormCol2", &kFormCol2}, {"FormCol3", &kFormCol3},
    {"Form23", &kForm23},     {"Form24", &kForm24},     {"Form24a", &kForm24a}};

// The keys of every step, and the text once the question is solved.
QStringList keysOf(const ColumnDesign& design)
{
    const StepKeys& k = design.keys;
    QStringList keys;
    // A step whose key is null in a design is skipped, so it never reaches GetText.
    for (const char* key :
         {k.newQuestion, k.row1Done, k.row2Done, k.tileToMove, k.tileMoved, k.unitsRight, "0074"}) {
        if (key)
            keys << QString::fromLatin1(key);
    }
    // Steps may share a key. Each text is then measured once, and the size check in
    // instructionsFit counts distinct keys.
    keys.removeDuplicates();
    return keys;
}

// The texts that do not fit the label, with the room they need and have.
QStringList cutTexts(LabelControl* label, const QStringList& keys)
{
    QStringList cut;
    for (const QString& key : keys) {
        const QString text = GetText(key);
        label->setCaption(text);
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | Qt::TextWordWrap;
        // Lines wrap at the width of the room, so a long text overflows in height. Only a word
        // that can't be broken overflows in width, which is why both are compared.
        const QRect needed = label->fontMetrics().boundingRect(room, flags, text);
        // An empty text counts as cut, so a key without a text in one language fails too.
        if (text.isEmpty() || needed.width() > room.width() || needed.height() > room.height())
            cut << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                       .arg(key, text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
    }
    return cut;
}

} // namespace

class TestColumnTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void instructionsFit_data();
    void instructionsFit();
};

void TestColumnTexts::instructionsFit_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("largeText");
    for (const QString& language : shippedLanguageNames()) {
        // Two rows per screen, normal and large text: twelve for each language.
        for (int i = 0; i < int(std::size(ColumnScreens)); ++i) {
            for (const bool large : {false, true})
                QTest::addRow("%s %s%s", ColumnScreens[i].first, qPrintable(language),
                              large ? " large text" : "")
                    << QString::fromLatin1(ColumnScreens[i].first) << i << language << large;
        }
    }
}

void TestColumnTexts::instructionsFit()
{
    QFETCH(QString, screen);
    QFETCH(int, design);
    QFETCH(QString, language);
    QFETCH(bool, largeText);
    TestEnvironment env;
    env.useShippedLanguages(language);
    setLargeText(largeText);
    // QVERIFY leaves the function at once on failure. The guard still turns large text off, so the
    // next row doesn't inherit it.
    const auto normalText = qScopeGuard([] { setLargeText(false); });
    // Large text is measured on 1024 x 768 and normal text on 800 x 600. Display, text size and
    // language are set before the screen opens.
    setDisplaySizeTwips(QSizeF(largeText ? QSize(1024, 768) : QSize(800, 600)) * kTwipsPerPixel);
    appState().MaxNumber = 99;
    languageState().CurrentLanguage = language;
    followCurrentLanguage();
    Screen* opened = openTestScreen(screen);
    QVERIFY(opened);
    auto* label = opened->get<LabelControl>(u"Label3");
    QVERIFY(label);
    const QStringList keys = keysOf(*ColumnScreens[design].second);
    // Guards against an empty pass: with hardly any keys, cutTexts would find nothing to report.
    QVERIFY(keys.size() >= 4);
    const QStringList cut = cutTexts(label, keys);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    closeAllScreens();
}

QTEST_MAIN(TestColumnTexts)
#include "test_column_texts.moc"
