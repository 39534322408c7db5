// Where the on-screen keys go, as plain geometry: the free room left between the controls, the
// largest keys it takes, as near the answer box as it can be, never over a control or nearer to
// one (or to the edge) than the clearance; no place at all when no room takes the least keys.

#include "frame/PadPlacement.h"

#include <QTest>
#include <algorithm>

namespace {

using Rects = std::vector<QRect>;

Rects sorted(Rects rects)
{
    std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) {
        return std::tuple(a.top(), a.left(), a.width(), a.height()) <
               std::tuple(b.top(), b.left(), b.width(), b.height());
    });
    return rects;
}

} // namespace

Q_DECLARE_METATYPE(Rects)

class TestPadPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freeRoom_data();
    void freeRoom();
    void place_data();
    void place();
    void noRoom();
};

void TestPadPlacement::freeRoom_data()
{
    QTest::addColumn<Rects>("taken");
    QTest::addColumn<Rects>("free");
    const QRect area(0, 0, 100, 100);

    QTest::newRow("nothing taken") << Rects{} << Rects{area};
    QTest::newRow("all taken") << Rects{QRect(-5, -5, 120, 120)} << Rects{};
    // Round a control in the middle: a band above, below, left and right of it.
    QTest::newRow("one in the middle") << Rects{QRect(40, 40, 20, 20)}
                                       << Rects{QRect(0, 0, 100, 40), QRect(0, 0, 40, 100),
                                                QRect(60, 0, 40, 100), QRect(0, 60, 100, 40)};
    // Two controls side by side across the top leave the gap between them and the room below.
    QTest::newRow("two at the top") << Rects{QRect(0, 0, 30, 20), QRect(70, 0, 30, 20)}
                                    << Rects{QRect(30, 0, 40, 100), QRect(0, 20, 100, 80)};
    QTest::newRow("outside the area") << Rects{QRect(200, 200, 10, 10)} << Rects{area};
}

void TestPadPlacement::freeRoom()
{
    QFETCH(Rects, taken);
    QFETCH(Rects, free);
    QCOMPARE(sorted(freeRectangles(QRect(0, 0, 100, 100), taken)), sorted(free));
}

void TestPadPlacement::place_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Rects>("taken");
    QTest::addColumn<QRect>("near");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("clearance");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("side"); // where the pad stands: left, right, top, bottom

    // Twelve keys in a strip 400 x 100: two rows of six take keys of 44 (6 x 44 + 7 x 4 = 292,
    // 2 x 44 + 3 x 4 = 100); one row of twelve only 30, three of four 29.
    QTest::newRow("a low strip") << QRect(0, 0, 400, 100) << Rects{} << QRect(0, 0, 1, 1) << 12
                                 << 200 << 0 << 44 << 6 << "left";
    // Room for much more: the keys stop at the largest size, three to a row as on a telephone.
    QTest::newRow("large enough") << QRect(0, 0, 1000, 1000) << Rects{} << QRect(0, 0, 1, 1) << 12
                                  << 50 << 0 << 50 << 3 << "top";
    // Thirty-six letters in a square of six.
    QTest::newRow("letters") << QRect(0, 0, 1000, 1000) << Rects{} << QRect(0, 0, 1, 1) << 36 << 50
                             << 0 << 50 << 6 << "top";
    // Two rooms alike left and right of a control; the answer box is on the right.
    QTest::newRow("beside the box")
        << QRect(0, 0, 600, 200) << Rects{QRect(200, 0, 200, 200)} << QRect(580, 10, 10, 10) << 12
        << 40 << 10 << 40 << 3 << "right";
    QTest::newRow("the box on the left")
        << QRect(0, 0, 600, 200) << Rects{QRect(200, 0, 200, 200)} << QRect(10, 10, 10, 10) << 12
        << 40 << 10 << 40 << 3 << "left";
    // The larger room wins over the nearer one: below a wide control, far from the box.
    QTest::newRow("larger keys first")
        << QRect(0, 0, 500, 500) << Rects{QRect(0, 0, 500, 400), QRect(0, 400, 100, 100)}
        << QRect(20, 20, 10, 10) << 12 << 200 << 0 << 44 << 6 << "bottom";
}

void TestPadPlacement::place()
{
    QFETCH(QRect, area);
    QFETCH(Rects, taken);
    QFETCH(QRect, near);
    QFETCH(int, count);
    QFETCH(int, largest);
    QFETCH(int, clearance);
    QFETCH(int, key);
    QFETCH(int, columns);
    QFETCH(QString, side);
    const std::optional<PadPlace> place =
        placePad({area, taken, near}, {count, 10, largest, clearance});
    QVERIFY(place);
    QCOMPARE(place->key, key);
    QCOMPARE(place->columns, columns);
    QVERIFY(place->columns * place->rows >= count);
    QCOMPARE(place->rect.size(), padSize(place->columns, place->rows, key));
    // Inside the area and clear of what is taken, by the clearance.
    const QRect kept = place->rect.adjusted(-clearance, -clearance, clearance, clearance);
    QVERIFY2(area.contains(kept), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                 .arg(kept.x())
                                                 .arg(kept.y())
                                                 .arg(kept.width())
                                                 .arg(kept.height())));
    for (const QRect& rect : taken)
        QVERIFY(!kept.intersects(rect));
    const QPoint middle = place->rect.center();
    const QPoint areaMiddle = area.center();
    if (side == "left")
        QVERIFY(middle.x() < areaMiddle.x());
    else if (side == "right")
        QVERIFY(middle.x() > areaMiddle.x());
    else if (side == "top")
        QCOMPARE(place->rect.top(), area.top());
    else
        QVERIFY(middle.y() > areaMiddle.y());
}

void TestPadPlacement::noRoom()
{
    // Twelve keys of 12 need a room 86 x 30 (two rows of six); in one row only keys of 6 fit.
    QVERIFY(placePad({QRect(0, 0, 100, 30), {}, {}}, {12, 12, 40, 0}));
    QVERIFY(!placePad({QRect(0, 0, 100, 29), {}, {}}, {12, 12, 40, 0}));
    // Room for them, but not once the clearance is kept from the control in its middle.
    const Rects middle = {QRect(0, 40, 400, 20)};
    QVERIFY(placePad({QRect(0, 0, 400, 100), middle, {}}, {12, 10, 40, 0}));
    QVERIFY(!placePad({QRect(0, 0, 400, 100), middle, {}}, {12, 10, 40, 14}));
    QVERIFY(!placePad({QRect(0, 0, 400, 100), {}, {}}, {0, 10, 40, 0}));
}

QTEST_MAIN(TestPadPlacement)
#include "test_pad_placement.moc"
