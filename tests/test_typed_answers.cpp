/*
 * Runs tables of inputs through LeadingNumber and the four key filters and compares each result
 * with the expected one, without showing a window. Qt Test calls a slot ending in _data first and
 * then runs the slot of the same name once for each row it added. The column names and types
 * declared there must match the QFETCH calls in the test slot, since they are looked up by name at
 * run time.
 */
#include "frame/LeadingNumber.h"
#include "frame/TypingFilters.h"

#include <QTest>

class TestTypedAnswers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leadingNumber_data();
    void leadingNumber();
    void filters_data();
    void filters();
};

void TestTypedAnswers::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << "" << 0.0;
    // Blanks are skipped even between digits, so the text is read as 07.
    QTest::newRow("inner space") << "0 7" << 7.0;
    QTest::newRow("tab and line feed") << "\t1\n2" << 12.0;
    QTest::newRow("comma ends") << "3,5" << 3.0;
    QTest::newRow("leading comma") << ",5" << 0.0;
    QTest::newRow("decimal") << "45.7" << 45.7;
    QTest::newRow("half") << "7.5" << 7.5;
    QTest::newRow("period without digits") << "45." << 45.0;
    QTest::newRow("second period") << "1.2.3" << 1.2;
    QTest::newRow("exponent E") << "1E2" << 100.0;
    QTest::newRow("exponent D lower case") << "1d2" << 100.0;
    QTest::newRow("negative exponent") << "25e-1" << 2.5;
    QTest::newRow("exponent without digits") << "4E+" << 4.0;
    // The prefix &H switches to base 16: 1F is 1 * 16 + 15 = 31.
    QTest::newRow("hex") << "&H1F" << 31.0;
    QTest::newRow("hex lower case") << "&hff" << 255.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    // 8 is no octal digit, so reading ends after the 7.
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    QTest::newRow("spaced sign") << " - 4" << -4.0;
    QTest::newRow("plus sign") << "+6" << 6.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("carriage return ends") << "1\r2" << 1.0;
}

void TestTypedAnswers::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a tiny relative difference, so 45.7 need not match to the last bit.
    QCOMPARE(LeadingNumber(text), expected);
}

void TestTypedAnswers::filters_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("digitComma");
    QTest::addColumn<int>("digitCommaPeriod");
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("uppercase");

    // The values follow the column order. An expected 0 means that the filter gives back no key
    // for that code.
    auto row = [](const char* name, int code, int dc, int dcp, int d, int up) {
        QTest::newRow(name) << code << dc << dcp << d << up;
    };
    row("0", '0', '0', '0', '0', '0');
    row("9", '9', '9', '9', '9', '9');
    // The codes just outside '0' to '9' catch a range test that is off by one.
    row("slash before 0", '/', 0, 0, 0, '/');
    row("colon after 9", ':', 0, 0, 0, ':');
    row("comma", ',', ',', ',', 0, ',');
    row("period", '.', 0, '.', 0, '.');
    row("backspace", 8, 8, 8, 8, 8);
    row("enter", 13, 0, 0, 0, 13);
    row("space", ' ', 0, 0, 0, ' ');
    row("minus", '-', 0, 0, 0, '-');
    row("a", 'a', 0, 0, 0, 'A');
    row("z", 'z', 0, 0, 0, 'Z');
    row("backquote before a", '`', 0, 0, 0, '`');
    row("brace after z", '{', 0, 0, 0, '{');
    row("capital Q", 'Q', 0, 0, 0, 'Q');
    row("a grave", 0xE0, 0, 0, 0, 0xC0);
    row("e diaeresis", 0xEB, 0, 0, 0, 0xCB);
    row("sharp s", 0xDF, 0, 0, 0, 0xDF);
    row("capital E acute", 0xC9, 0, 0, 0, 0xC9);
    // 0xF7 lies among the lower case Latin-1 letters but is not one; taking off 0x20 would turn it
    // into the multiplication sign.
    row("division sign", 0xF7, 0, 0, 0, 0xF7);
    // The capital of this letter is U+0178, beyond Latin-1, so the result does not fit in one
    // byte.
    row("y diaeresis", 0xFF, 0, 0, 0, 0x178);
}

void TestTypedAnswers::filters()
{
    QFETCH(int, code);
    QFETCH(int, digitComma);
    QFETCH(int, digitCommaPeriod);
    QFETCH(int, digit);
    QFETCH(int, uppercase);
    QCOMPARE(DigitCommaFilter(code), digitComma);
    QCOMPARE(DigitCommaPeriodFilter(code), digitCommaPeriod);
    QCOMPARE(DigitFilter(code), digit);
    QCOMPARE(UppercaseKeyFilter(code), uppercase);
}

QTEST_GUILESS_MAIN(TestTypedAnswers)
#include "test_typed_answers.moc"
