#include "words/NumberToWords.h"

#include <QStringList>
#include <QTest>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

struct Language {
    int number;
    const char* name;
    const char* locale;
};

constexpr Language Languages[] = {{1, "Italian", "it"}, {2, "English", "en"},
                                  {3, "French", "fr"},  {4, "German", "de"},
                                  {5, "Spanish", "es"}, {6, "Albanian", "sq"}};

// A spelling of our words that differs from ICU's and is right all the same: for every value
// from..to, ICU's compared words hold `icu` where ours hold `ours`.
struct Variant {
    int language;
    int from;
    int to;
    const char16_t* icu;
    const char16_t* ours;
    const char* reason;
};

const Variant AcceptedVariants[] = {
    {4, 100, 199, u"einhundert", u"hundert",
     "German says a hundred both \"hundert\" and \"einhundert\"; the words keep \"Hundert\""},
};

// The words as compared: in small letters, split where they are written apart with blanks or
// hyphens, without the invisible marks (soft hyphens, zero-width joiners) that ICU puts between
// the parts of a compound. Where the words are apart matters: it is where a typed answer may
// have a blank or a hyphen.
QString compared(const QString& words)
{
    QStringList apart{QString()};
    for (const QChar c : words.normalized(QString::NormalizationForm_C).toLower()) {
        const char16_t u = c.unicode();
        const bool invisible =
            u == 0x00AD || (u >= 0x200B && u <= 0x200D) || u == 0x2060 || u == 0xFEFF;
        const bool hyphen = u == u'-' || u == 0x2010 || u == 0x2011;
        if (c.isSpace() || hyphen)
            apart << QString();
        else if (!invisible)
            apart.back() += c;
    }
    apart.removeAll(QString());
    return apart.join(u'|');
}

// The marks between the words, in order: "  -" for "one hundred twenty-one". The words as the
// screens show them put the same marks in the same places.
QString joints(const QString& words)
{
    QString marks;
    for (const QChar c : words) {
        if (c.isSpace())
            marks += u' ';
        else if (c == u'-' || c == QChar(0x2010) || c == QChar(0x2011))
            marks += u'-';
    }
    return marks;
}

std::unique_ptr<icu::RuleBasedNumberFormat> spellout(const char* locale)
{
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT,
                                                               icu::Locale(locale), status);
    if (U_FAILURE(status))
        return nullptr;
    format->setDefaultRuleSet(icu::UnicodeString(u"%spellout-numbering"), status);
    // Without rules of its own for the language ICU would answer in another one.
    const icu::Locale actual = format->getLocale(ULOC_ACTUAL_LOCALE, status);
    if (U_FAILURE(status) || qstrcmp(actual.getLanguage(), locale) != 0)
        return nullptr;
    return format;
}

QString icuWords(icu::RuleBasedNumberFormat& format, int value)
{
    icu::UnicodeString text;
    format.format(static_cast<int32_t>(value), text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

class TestWordsIcu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchesIcu_data();
    void matchesIcu();
};

void TestWordsIcu::matchesIcu_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("locale");
    for (const Language& language : Languages)
        QTest::newRow(language.name) << language.number << QByteArray(language.locale);
}

void TestWordsIcu::matchesIcu()
{
    QFETCH(int, language);
    QFETCH(QByteArray, locale);
    const auto format = spellout(locale.constData());
    QVERIFY2(format, "ICU has no spellout rules for " + locale);

    QStringList differences;
    for (int n = 0; n <= 999; ++n) {
        const QString ours = NumberWordsApart(n, language).join(u' ');
        QString expected = compared(icuWords(*format, n));
        for (const Variant& variant : AcceptedVariants) {
            if (variant.language != language || n < variant.from || n > variant.to)
                continue;
            const QString icu = QString::fromUtf16(variant.icu);
            // A variant that no longer fits every value of its range is stale.
            if (!expected.contains(icu)) {
                differences << QStringLiteral("%1: variant \"%2\" does not apply (%3)")
                                   .arg(n)
                                   .arg(icu, variant.reason);
                continue;
            }
            expected.replace(icu, QString::fromUtf16(variant.ours));
        }
        if (compared(ours) != expected)
            differences << QStringLiteral("%1: ours \"%2\", ICU \"%3\"")
                               .arg(n)
                               .arg(ours, icuWords(*format, n));
        const QString shown = NumberInCapitals(n, language);
        if (joints(shown) != joints(icuWords(*format, n)))
            differences << QStringLiteral("%1: shown \"%2\", ICU \"%3\"")
                               .arg(n)
                               .arg(shown, icuWords(*format, n));
    }
    QVERIFY2(differences.isEmpty(),
             qPrintable(QString::number(differences.size()) + QStringLiteral(" differences:\n") +
                        differences.join(u'\n')));
}

QTEST_APPLESS_MAIN(TestWordsIcu)
#include "test_words_icu.moc"
