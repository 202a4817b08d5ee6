// The start of a text that covers a width, and the list views, frame captions and printed
// lines drawn from it: a text of megabytes looks as its start does and is laid out no
// further.
#include "platform/gui/controls.h"
#include "platform/gui/fittedtext.h"
#include "platform/gui/fonts.h"
#include "platform/gui/listbox.h"
#include "platform/gui/recordlist.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

using platform::textCoveringWidth;

namespace {

// Ten megabytes of a type: "HUGE" and "W" after "W".
QString hugeText() { return QStringLiteral("HUGE") + QString(10 << 20, QLatin1Char('W')); }

// Fixed pitch: n characters are n times as wide as one.
QFontMetricsF courier() { return QFontMetricsF(platform::vbFont(QStringLiteral("Courier New"), 10)); }

TEST(TextCoveringWidth, KeepsWhatFitsAndCutsAfterTheFirstCharacterBeyond)
{
    const QFontMetricsF fm = courier();
    const qreal one = fm.horizontalAdvance(QLatin1Char('x'));
    ASSERT_GT(one, 0);
    const struct {
        const char* what;
        QString text;
        qreal width;
        QString start;
    } cases[] = {
        {"empty", QString(), 100, QString()},
        {"empty at no width", QString(), 0, QString()},
        {"exactly fitting", QStringLiteral("abcdefghij"), 10 * one, QStringLiteral("abcdefghij")},
        {"one character over", QStringLiteral("abcdefghijk"), 10 * one, QStringLiteral("abcdefghijk")},
        {"two characters over", QStringLiteral("abcdefghijkl"), 10 * one, QStringLiteral("abcdefghijk")},
        {"a character partly in", QStringLiteral("abcdefghijkl"), 9.5 * one, QStringLiteral("abcdefghij")},
        {"no width", QStringLiteral("abc"), 0, QStringLiteral("a")},
        {"a pair of surrogates is one character", QStringLiteral("abc\U0001F600\U0001F600\U0001F600"), 3 * one,
         QStringLiteral("abc\U0001F600")},
        {"marks stay on their character", QStringLiteral("abce\u0301\u0302fgh"), 3 * one, QStringLiteral("abce\u0301\u0302")},
        {"ten megabytes", hugeText(), 20 * one, hugeText().first(21)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textCoveringWidth(c.text, fm, c.width), c.start) << c.what;
}

// Characters wider than the average the search starts from, and narrower ones, are cut at
// the same place as a measure of every start would cut them.
TEST(TextCoveringWidth, WideAndNarrowCharactersCutWhereTheyReachBeyond)
{
    const QFontMetricsF fm(platform::sansSerif(10));
    for (const QString& unit : {QStringLiteral("漢字"), QStringLiteral("WM"), QStringLiteral("il"), QStringLiteral("Ω µ")}) {
        const QString text = unit.repeated(5000);
        for (const qreal width : {0.5, 37.0, 300.0, 1234.5}) {
            qsizetype shortest = 1;
            while (fm.horizontalAdvance(text.first(shortest)) <= width)
                ++shortest;
            EXPECT_EQ(textCoveringWidth(text, fm, width), text.first(shortest)) << unit.toStdString() << " at " << width;
        }
    }
}

// Two views side by side: one with a row of ten megabytes, one with the row's first 5,000
// characters, which reach beyond the widest a row is measured at as well.
template <class View>
QImage grabWith(const QString& text);

template <>
QImage grabWith<platform::VbListBox>(const QString& text)
{
    platform::VbListBox list;
    list.setFont(platform::vbFont(QStringLiteral("Courier New"), 8.25));
    list.resize(180, 90);
    list.AddItem(QStringLiteral("BC547"));
    list.AddItem(text);
    list.setListIndex(1);
    list.show();
    return list.grab().toImage();
}

template <>
QImage grabWith<platform::VbListView>(const QString& text)
{
    platform::VbListView view;
    platform::RecordListModel* records = view.records();
    records->addColumn(QStringLiteral("Type"), 1500, false);
    records->addColumn(QStringLiteral("U"), 900, true);
    records->add(-1, QString(), QStringLiteral("BC547"));
    records->add(-1, QString(), text);
    records->setField(1, 1, text);
    view.resize(240, 90);
    view.selectRow(1);
    view.show();
    return view.grab().toImage();
}

template <class View>
class HugeRow : public ::testing::Test {};
using Views = ::testing::Types<platform::VbListBox, platform::VbListView>;
TYPED_TEST_SUITE(HugeRow, Views);

TYPED_TEST(HugeRow, LooksAsItsStartDoes)
{
    const QImage huge = grabWith<TypeParam>(hugeText());
    EXPECT_EQ(huge, grabWith<TypeParam>(hugeText().first(5000)));
    EXPECT_NE(huge, grabWith<TypeParam>(hugeText().first(6)));
}

// A row is measured no wider than widestMeasured pixels and its margins; a shorter text as
// wide as it is.
TEST(FittedTextDelegate, MeasuresARowNoWiderThanTheWidestMeasured)
{
    platform::VbListBox list;
    list.AddItem(hugeText());
    const QSize huge = list.sizeHintForIndex(list.model()->index(0, 0));
    EXPECT_GE(huge.width(), platform::FittedTextDelegate::widestMeasured);
    EXPECT_LT(huge.width(), platform::FittedTextDelegate::widestMeasured + 40);

    platform::VbListBox shorter;
    shorter.AddItem(hugeText().first(40));
    const qreal forty = QFontMetricsF(shorter.font()).horizontalAdvance(hugeText().first(40));
    EXPECT_GE(shorter.sizeHintForIndex(shorter.model()->index(0, 0)).width(), forty);
    EXPECT_LT(shorter.sizeHintForIndex(shorter.model()->index(0, 0)).width(), forty + 40);
}

// A frame's caption of megabytes shows, up to the frame's right edge, what a wide frame
// shows of its start; "&" taken by the mnemonic narrows the caption, so the start reaches
// further.
TEST(VbFrame, AHugeCaptionShowsItsStartToTheRightEdge)
{
    for (const QString& unit : {QStringLiteral("W"), QStringLiteral("&&W&"), QStringLiteral("&&&&")}) {
        const QString caption = QStringLiteral("HUGE") + unit.repeated((10 << 20) / unit.size());
        auto band = [&caption](int width, qsizetype length) {
            platform::VbFrame frame;
            frame.setCaptionFont(platform::sansSerif());
            frame.setCaption(caption.first(length));
            frame.resize(width, 60);
            // The caption's band, left of the etched lines at the right edge.
            return frame.grab().toImage().copy(0, 0, 196, QFontMetrics(frame.captionFont()).height());
        };
        EXPECT_EQ(band(200, caption.size()), band(4000, 2000)) << unit.toStdString();
    }
}

} // namespace
