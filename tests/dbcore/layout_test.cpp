// The database programs' main windows as a user needs them laid out, in every mode: each
// shown control inside its container and the window, no two shown controls covering each
// other, and the Tab key reaching no control out of view and going through the record as
// it reads, OK and Cancel last; a screen reader is told of nothing out of view (the working
// controls below the client area) as showing.
#include "Ambrel/gefixture.h"
#include "dbcore/programs.h"
#include "platform/gui/twips.h"
#include "support/accessnames.h"
#include "support/layoutcheck.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

using dbtest::bundledData;
using dbtest::DatabaseProgram;

class WindowLayout : public GermaniumFixture, public ::testing::WithParamInterface<DatabaseProgram> {
protected:
    void check(dbcore::Form1* f, const QString& mode, QStringList& found)
    {
        const QStringList buttons{QStringLiteral("cmdOK"), QStringLiteral("cmdOKNew"), QStringLiteral("cmdCancel")};
        for (const QString& line : layoutcheck::outside(f) + layoutcheck::overlapping(f, onPurpose()) +
                                       layoutcheck::tabbedOutOfView(f) +
                                       layoutcheck::tabbedAgainstReading(f->control<QWidget>("Frame1"), buttons) +
                                       accessnames::shownOutOfView(f))
            found << mode + QStringLiteral(": ") + line;
    }

    // The program on its bundled records, in a language.
    dbcore::Form1* startIn(const DatabaseProgram& c, const char* lang)
    {
        useProfile(c.profile(), c.panel);
        install(QByteArray(lang) + "\r\n", bundledData(c.dataFile));
        return start();
    }

    // The picture buttons lie on the right end of the picture names they open the list of; the
    // search progress label stands on the criteria panel's top edge, right of its caption.
    static QList<QPair<QString, QString>> onPurpose()
    {
        return {{QStringLiteral("cmdAbb"), QStringLiteral("lblAbb")},
                {QStringLiteral("cmdAbb2"), QStringLiteral("lblAbb2")},
                {QStringLiteral("lblAVI"), QStringLiteral("Frame2")}};
    }
};

TEST_P(WindowLayout, EveryShownControlInsideItsContainerAndNoneCoversAnother)
{
    const DatabaseProgram& c = GetParam();
    QStringList found;
    // Captions differ in length from language to language; each language lays out anew.
    for (const char* lang : {"DE", "FR", "NL", "UK"}) {
        dbcore::Form1* f = startIn(c, lang);
        ASSERT_NE(f, nullptr) << lang;
        ASSERT_EQ(f->langCode(), QLatin1String(lang));
        const QString in = QLatin1Char(' ') + QLatin1String(lang);
        check(f, QStringLiteral("start") + in, found);
        clickRecord(f, 0);
        check(f, QStringLiteral("record") + in, found);
        f->control<QAction>("M3ListView")->trigger();
        check(f, QStringLiteral("record list") + in, found);
        f->control<QAction>("M2Edit")->trigger();
        check(f, QStringLiteral("edit") + in, found);
        f->control<platform::VbCommandButton>(QStringLiteral("cmdCancel"))->click();
        f->control<QAction>("M1New")->trigger();
        check(f, QStringLiteral("new record") + in, found);
        f->control<platform::VbCommandButton>(QStringLiteral("cmdCancel"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dropMainWindow();
    }
    EXPECT_TRUE(found.isEmpty()) << c.name << ":\n" << found.join(QLatin1Char('\n')).toStdString();
}

// The record area holds the controls the family's layout declares, each under its designed
// name, of the class its kind gives, at its place, and no other named control.
TEST_P(WindowLayout, RecordAreaHoldsWhatItsFamilyDeclares)
{
    const DatabaseProgram& c = GetParam();
    dbcore::Form1* f = startIn(c, "DE");
    ASSERT_NE(f, nullptr);
    const dbcore::PanelLayout& layout = f->panel().layout();
    QStringList found;
    QSet<QString> declared;
    for (const dbcore::ControlDecl& d : layout.controls) {
        declared.insert(d.name);
        const QList<QWidget*> named = f->findChildren<QWidget*>(d.name);
        if (named.size() != 1) {
            found << d.name + QStringLiteral(": %1 controls").arg(named.size());
            continue;
        }
        const QWidget* w = named.front();
        if (d.kind == dbcore::ControlKind::PrintLabel || d.at.width == 0)
            continue;   // out of view, or sized by its caption
        const QRect want(platform::twipsToPx(d.at.left), platform::twipsToPx(d.at.top), platform::twipsToPx(d.at.width),
                         platform::twipsToPx(d.at.height));
        if (w->geometry() != want)
            found << d.name + QStringLiteral(" at %1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
    }
    // Every named control of the detail area is declared (the platform's own helpers aside).
    for (const QWidget* w : f->control<QWidget>("Frame1")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("lumora_")) &&
            !declared.contains(w->objectName()))
            found << w->objectName() + QStringLiteral(" built but not declared");
    EXPECT_TRUE(found.isEmpty()) << c.name << ":\n" << found.join(QLatin1Char('\n')).toStdString();
}

// Modify hands the keyboard to the first field of the record a user may change, as the first
// Tab would reach it; the hit list speaks what it holds, whichever caption stands near it.
TEST_P(WindowLayout, ModifyFocusesTheFirstFieldAndTheHitListSpeaksItsHits)
{
    const DatabaseProgram& c = GetParam();
    for (const auto& [lang, hits] : {std::pair{"DE", "Ergebnisliste"}, std::pair{"UK", "Results list"}}) {
        dbcore::Form1* f = startIn(c, lang);
        ASSERT_NE(f, nullptr) << lang;
        EXPECT_EQ(f->control<QWidget>("List1")->accessibleName(), QLatin1String(hits)) << lang;
        clickRecord(f, 0);
        f->control<QAction>("M2Edit")->trigger();
        const QWidget* focus = f->focusWidget();
        ASSERT_NE(focus, nullptr) << lang;
        const QWidget* detail = f->control<QWidget>("Frame1");
        EXPECT_TRUE(detail->isAncestorOf(focus)) << focus->objectName().toStdString();
        EXPECT_TRUE(focus->isVisibleTo(f) && focus->isEnabled()) << focus->objectName().toStdString();
        if (const auto* box = qobject_cast<const QLineEdit*>(focus)) {
            EXPECT_FALSE(box->isReadOnly()) << focus->objectName().toStdString();
        }
        // Nothing Tab stops at in the detail area comes before it.
        for (const QWidget* w = detail->nextInFocusChain(); w && w != focus; w = w->nextInFocusChain())
            if (detail->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(f) && w->isEnabled()) {
                const auto* option = qobject_cast<const QAbstractButton*>(w);
                EXPECT_TRUE(option && option->autoExclusive() && !option->isChecked())
                    << w->objectName().toStdString() << " before " << focus->objectName().toStdString();
            }
        f->control<platform::VbCommandButton>(QStringLiteral("cmdCancel"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dropMainWindow();
    }
}

// A screen reader meets no rule and no blank label that carries nothing, in any mode; a
// label that shows a value (the hit count, the search progress, the shown record's picture
// name) is met while blank too, since it speaks its value once it has one.
TEST_P(WindowLayout, AScreenReaderMeetsNoBlankRuleOrLabel)
{
    const DatabaseProgram& c = GetParam();
    const QStringList results{QStringLiteral("lblCount"), QStringLiteral("lblAVI"), QStringLiteral("lblAbb")};
    QStringList found;
    const auto look = [&](dbcore::Form1* f, const QString& mode) {
        for (const QString& line : accessnames::shownBlank(f))
            if (!results.contains(line.section(QLatin1Char(' '), 0, 0)))
                found << mode + QStringLiteral(": ") + line;
    };
    dbcore::Form1* f = startIn(c, "DE");
    ASSERT_NE(f, nullptr);
    f->show();
    look(f, QStringLiteral("started"));
    clickRecord(f, 0);
    look(f, QStringLiteral("record shown"));
    f->control<QAction>("M2Edit")->trigger();
    look(f, QStringLiteral("editing"));
    f->control<platform::VbCommandButton>(QStringLiteral("cmdCancel"))->click();
    EXPECT_TRUE(found.isEmpty()) << c.name << ":\n" << found.join(QLatin1Char('\n')).toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dropMainWindow();
}

INSTANTIATE_TEST_SUITE_P(Programs, WindowLayout, ::testing::ValuesIn(dbtest::databasePrograms()),
                         dbtest::programName);

} // namespace
