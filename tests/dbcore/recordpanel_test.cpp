// The record panel on a small profile of the kinds the transistor programs lack: a field
// from a code list, a numeric field whose operator label has a two-letter prefix, and no
// picture field.
#include "dbfixture.h"

#include "dbcore/recordpanel.h"
#include "dbdata/criteria.h"

using dbcore::Form1;
using dbcore::RecordPanel;

namespace {

const dbprofile::DbProfile& smallProfile()
{
    static const dbprofile::DbProfile profile = [] {
        dbprofile::DbProfile p = testProfile();
        p.fields = {{QStringLiteral("Type"), 4, false}, {QStringLiteral("Mat"), 3, true},
                    {QStringLiteral("Uz"), 2, true},    {QStringLiteral("U"), 2, true},
                    {QStringLiteral("Menge"), 2, true}};
        p.codeLists = {{QStringLiteral("Mat"), QStringLiteral("cboMat"), QStringLiteral("cboMat2"),
                        QStringLiteral("lblPrintMat"), {QStringLiteral("Ge"), QStringLiteral("Si")}, 1}};
        p.numericFields = {{QStringLiteral("Uz"), QStringLiteral("txtUz"), QStringLiteral("cboUz"),
                            QStringLiteral("lblUz"), QStringLiteral("Uz"), QStringLiteral("V"), QStringLiteral("lblPrintUz"),
                            {QStringLiteral("3,3"), QStringLiteral("5,1")}, true}};
        p.pictureFolder.clear();
        p.placeholder.clear();
        p.picturePattern.clear();
        // The own fields' boxes where the absent polarity, current gain and power would stand.
        p.makePanel = [](dbcore::PanelHost& host) {
            using K = dbcore::ControlKind;
            using D = dbcore::ControlDecl;
            dbcore::PanelLayout layout = dbcore::transistorLayout(host.profile());
            for (const D& own : {D(K::ValueList, "cboMat", {120, 1080, 1575, 315}),
                                 D(K::CriterionList, "cboMat2", {3240, 1080, 855, 315}),
                                 D(K::PrintLabel, "lblPrintMat", {0, 300, 900, 255}),
                                 D(K::ValueBox, "txtUz", {6360, 1080, 1575, 315}).typing(6),
                                 D(K::CriterionCombo, "cboUz", {960, 2280, 855, 315}),
                                 D(K::OperatorLabel, "lblUz", {360, 2340, 495, 255}, "Uz >="),
                                 D(K::UnitLabel, "lblUzUnit", {1920, 2340}, "V"),
                                 D(K::PrintLabel, "lblPrintUz", {}).hiddenAtStart()})
                layout.controls.push_back(own.reachedLast());
            return std::make_unique<RecordPanel>(host, layout);
        };
        return p;
    }();
    return profile;
}

class SmallPanel : public DbProgramFixture {
protected:
    Form1* startSmall()
    {
        useProfile(smallProfile());
        writeFile(dataFileName(), QByteArray("\tZ1\tSi\t5,1\t\t2\r\n"
                                             "\tZ2\tGe\t3,3\t\t0\r\n"
                                             "\tZ3\tSiC\t12\t\t1\r\n"));
        return start();
    }
    static QString stored(Form1* f, int row, const char* field)
    {
        return f->control<platform::VbListView>("ListView1")->records()->field(row, f->col(QString::fromLatin1(field)));
    }
    static int rowOf(Form1* f, const QString& type)
    {
        for (int row = 0; row < f->control<platform::VbListView>("ListView1")->records()->count(); ++row)
            if (f->control<platform::VbListView>("ListView1")->records()->text(row) == type)
                return row;
        return -1;
    }
    static platform::VbComboBox* combo(Form1* f, const char* name)
    {
        return f->findChild<platform::VbComboBox*>(QString::fromLatin1(name));
    }
};

TEST_F(SmallPanel, FieldsByKindWithoutPictures)
{
    Form1* f = startSmall();
    ASSERT_NE(f, nullptr);
    RecordPanel& panel = f->panel();
    QStringList names;
    for (const auto& field : panel.fields())
        names << field->name();
    EXPECT_EQ(names, (QStringList{"Mat", "Uz", "U", "Menge"}));
    EXPECT_EQ(panel.field(QStringLiteral("Abb")), nullptr);
    EXPECT_EQ(builtControls(f, {"Picture1", "lblAbb", "cmdAbb", "lblAbb2", "cmdAbb2"}), QStringList());

    // A code shows only where it equals an entry; an unknown one shows nowhere.
    show(f, QStringLiteral("Z1"));
    EXPECT_EQ(panel.shownText(QStringLiteral("Mat")), QStringLiteral("Si"));
    EXPECT_EQ(panel.shownText(QStringLiteral("Uz")), QStringLiteral("5,1"));
    show(f, QStringLiteral("Z3"));
    EXPECT_EQ(combo(f, "cboMat")->ListIndex(), -1);
    EXPECT_EQ(panel.shownText(QStringLiteral("Type")), QStringLiteral("Z3"));
}

TEST_F(SmallPanel, StoreKeepsAnUnchangedCodeAndWritesAChangedOne)
{
    Form1* f = startSmall();
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("Z3"));
    f->control<QAction>("M2Edit")->trigger();
    f->findChild<platform::VbTextBox*>(QStringLiteral("txtUz"))->setText(QStringLiteral("13"));
    f->control<platform::VbCommandButton>("cmdOK")->click();
    int row = rowOf(f, QStringLiteral("Z3"));
    EXPECT_EQ(stored(f, row, "Mat"), QStringLiteral("SiC"));
    EXPECT_EQ(stored(f, row, "Uz"), QStringLiteral("13"));

    show(f, QStringLiteral("Z3"));
    f->control<QAction>("M2Edit")->trigger();
    combo(f, "cboMat")->setListIndex(0);
    f->control<platform::VbCommandButton>("cmdOK")->click();
    row = rowOf(f, QStringLiteral("Z3"));
    EXPECT_EQ(stored(f, row, "Mat"), QStringLiteral("Ge"));
    EXPECT_TRUE(readFile(dataFileName()).contains("\tZ3\tGe\t13\t\t1\r\n"));

    // A new record starts with the profile's entry and stores every field.
    f->control<QAction>("M1New")->trigger();
    EXPECT_EQ(combo(f, "cboMat")->text(), QStringLiteral("Si"));
    f->control<platform::VbTextBox>("txtType")->setText(QStringLiteral("Z0"));
    f->control<platform::VbCommandButton>("cmdOKNew")->click();
    row = rowOf(f, QStringLiteral("Z0"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(stored(f, row, "Mat"), QStringLiteral("Si"));
    EXPECT_EQ(stored(f, row, "Menge"), QStringLiteral("0"));
}

TEST_F(SmallPanel, TwoLetterOperatorAndCodeCriteria)
{
    Form1* f = startSmall();
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("Z2"));
    f->control<platform::VbCommandButton>("cmdPost")->click();
    auto* lblUz = f->findChild<platform::VbLabel*>(QStringLiteral("lblUz"));
    ASSERT_NE(lblUz, nullptr);
    EXPECT_EQ(combo(f, "cboUz")->text(), QStringLiteral("3,3"));
    EXPECT_EQ(combo(f, "cboMat2")->text(), QStringLiteral("Ge"));

    auto hits = [f] {
        QStringList out;
        const dbdata::Criteria c = f->panel().criteria();
        for (int row = 0; row < f->control<platform::VbListView>("ListView1")->records()->count(); ++row)
            if (c.matches(f->control<platform::VbListView>("ListView1")->records()->item(row)))
                out << f->control<platform::VbListView>("ListView1")->records()->text(row);
        return out;
    };
    EXPECT_EQ(hits(), QStringList{"Z2"});
    combo(f, "cboMat2")->setText(QStringLiteral("NONE"));
    EXPECT_EQ(hits(), (QStringList{"Z1", "Z2", "Z3"}));   // Uz >= 3,3
    clickLabel(lblUz);
    EXPECT_EQ(lblUz->caption(), QStringLiteral("Uz <="));
    EXPECT_EQ(hits(), QStringList{"Z2"});
    clickLabel(lblUz);
    combo(f, "cboUz")->setText(QStringLiteral("5,1"));
    EXPECT_EQ(hits(), QStringList{"Z1"});                  // Uz = 5,1

    // The search keeps the criteria for the hit-list print.
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    EXPECT_EQ(f->panel().printCriterion(QStringLiteral("Uz")), QStringLiteral("= 5,1 V"));
    EXPECT_EQ(f->panel().printCriterion(QStringLiteral("Mat")), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 1);
}

} // namespace
