/*
 * Looks up a language's caption set in the program profile, draws its heading strips and writes
 * its captions onto the main window. The language menu code first fetches a set by code, then
 * passes it to applyCaptions. The functions keep no language state of their own, so the caller
 * decides which set applies.
 */
#include "dblang/captions.h"

#include "dbcore/artwork.h"
#include "dbcore/form1.h"

namespace dblang {

const CaptionSet* captionSet(const QString& code)
{
    // The result points into the profile's list, not to a copy, so it holds only while that list
    // stays unchanged.
    for (const CaptionSet& s : dbcore::programProfile().captions)
        if (s.code == code)
            return &s;
    return nullptr;
}

QImage headingPicture(const CaptionSet& set, int strip)
{
    // Only 1 selects the first strip; any other number, such as 0 or 3, gives the second. The
    // titles below repeat this test so that they match the cell edges.
    const dbcore::HeadingStrip& h = strip == 1 ? dbcore::programProfile().strip1 : dbcore::programProfile().strip2;
    return dbcore::artwork::headingStrip(h.width, 17, QVector<int>(h.cellLefts.begin(), h.cellLefts.end()),
                                         strip == 1 ? set.strip1 : set.strip2);
}

void applyCaptions(dbcore::Form1& f, const CaptionSet& set)
{
    using Form1 = dbcore::Form1;
    using Setter = void (*)(Form1&, const QString&);
    // Menus, actions, the window and controls take their text through different calls, so each
    // name is paired with a captureless lambda that fits one plain function pointer type.
    static const std::pair<const char*, Setter> setters[] = {
        {"Menü1", [](Form1& w, const QString& t) { w.Menü1->setTitle(t); }},
        {"M1New", [](Form1& w, const QString& t) { w.M1New->setText(t); }},
        {"M1Print", [](Form1& w, const QString& t) { w.M1Print->setTitle(t); }},
        {"M1Datasheet", [](Form1& w, const QString& t) { w.M1Datasheet->setText(t); }},
        {"M1PrintList", [](Form1& w, const QString& t) { w.M1PrintList->setText(t); }},
        {"M1Exit", [](Form1& w, const QString& t) { w.M1Exit->setText(t); }},
        {"Menü2", [](Form1& w, const QString& t) { w.Menü2->setTitle(t); }},
        {"M2Edit", [](Form1& w, const QString& t) { w.M2Edit->setText(t); }},
        {"M2Del", [](Form1& w, const QString& t) { w.M2Del->setText(t); }},
        {"Menü3", [](Form1& w, const QString& t) { w.Menü3->setTitle(t); }},
        {"M3ListView", [](Form1& w, const QString& t) { w.M3ListView->setText(t); }},
        {"M3Lang", [](Form1& w, const QString& t) { w.M3Lang->setTitle(t); }},
        {"M4Help", [](Form1& w, const QString& t) { w.M4Help->setText(t); }},
        {"M4About", [](Form1& w, const QString& t) { w.M4About->setText(t); }},
        {"Form1", [](Form1& w, const QString& t) { w.setWindowTitle(t); }},
        {"Frame2", [](Form1& w, const QString& t) { w.Frame2->setCaption(t); }},
        {"Label1", [](Form1& w, const QString& t) { w.Label1->setCaption(t); }},
        {"Frame3", [](Form1& w, const QString& t) { w.Frame3->setCaption(t); }},
        {"Label2", [](Form1& w, const QString& t) { w.Label2->setCaption(t); }},
        {"Label6", [](Form1& w, const QString& t) { w.Label6->setCaption(t); }},
        {"Label7", [](Form1& w, const QString& t) { w.Label7->setCaption(t); }},
        {"cmdCancel", [](Form1& w, const QString& t) { w.cmdCancel->setCaption(t); }},
        {"cmdPSuch", [](Form1& w, const QString& t) { w.cmdPSuch->setCaption(t); }},
        {"chk100", [](Form1& w, const QString& t) { w.chk100->setCaption(t); }},
    };
    // The set's order decides the order of the calls, so if a control is listed twice the later
    // text stays. A name without a setter is skipped silently.
    for (const dbcore::Caption& c : set.captions) {
        for (const auto& [name, setter] : setters) {
            // The names are decoded as UTF-8 because some, such as Menü1, are not plain ASCII.
            if (c.control == QString::fromUtf8(name)) {
                setter(f, c.text);
                break;
            }
        }
    }
}

} // namespace dblang
