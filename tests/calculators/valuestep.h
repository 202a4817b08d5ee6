#pragma once
// A calculator's box stepped through its list from a typed value that is no item of it, as
// a user does: the box then shows the neighbour of that value in the list, and the window
// shows what it shows when that item is picked from the list.
#include "platform/gui/controls.h"
#include "support/liststep.h"

#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace calctest {

using testsupport::ListStep;
using testsupport::ValueStep;

// What the window shows: every label's caption and every text box's text, by name.
inline QStringList shownValues(const QWidget* window)
{
    QStringList shown;
    for (const platform::VbLabel* l : window->findChildren<platform::VbLabel*>())
        shown << l->objectName() + QLatin1Char('=') + l->caption();
    for (const platform::VbTextBox* t : window->findChildren<platform::VbTextBox*>())
        shown << t->objectName() + QLatin1Char('=') + t->text();
    return shown;
}

// Steps the list of a box somewhere first, types the row's value, runs `compute` where the
// window computes on a command, and steps the row's way. The box must then show the row's
// item, and the window what it shows when that item is picked from the list (ListIndex
// set, which runs the box's Change and Click) after the same typing: the step ran both.
// The window must be shown and active.
inline void checkValueStep(QWidget* window, const ValueStep& row, const std::function<void()>& compute = {})
{
    SCOPED_TRACE(testing::PrintToString(row));
    auto* box = window->findChild<platform::VbComboBox*>(QString::fromLatin1(row.box));
    ASSERT_NE(box, nullptr);
    const QString typed = QString::fromLatin1(row.typed);
    const QString after = QString::fromLatin1(row.after);
    box->setFocus();
    testsupport::typeAfterSteps(box, typed);
    ASSERT_EQ(box->text(), typed);
    if (compute)
        compute();
    const QStringList before = shownValues(window);
    testsupport::stepList(box, row.way);
    EXPECT_EQ(box->text(), after);
    const QStringList stepped = shownValues(window);
    EXPECT_NE(stepped, before) << "the window's values did not follow the step";
    const int item = box->findText(after, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(item, 0) << "no item " << row.after;
    box->setText(QString());
    QTest::keyClicks(box, typed);
    if (compute)
        compute();
    box->setListIndex(item);
    EXPECT_EQ(stepped.join(QLatin1Char('\n')).toStdString(), shownValues(window).join(QLatin1Char('\n')).toStdString());
}

} // namespace calctest
