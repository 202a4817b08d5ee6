#pragma once
// What tests reach of a database window beyond its face: the collaborators' secondary
// windows and checks, the data file's state and the window's image lists.
#include "dbcore/form1.h"
#include "dbcore/gaincriterion.h"
#include "dbcore/picturechoice.h"

namespace dbcore {

struct WindowProbe {
    // The loaded picture chooser; nullptr for none.
    static FormPic* pictureChooser(const Form1& f) { return f.m_pictures->chooser(); }
    // The loaded current-gain dialog, which stays loaded, hidden, while it holds the
    // criterion; nullptr for none.
    static FormHFE* gainDialog(const Form1& f) { return f.m_gain->dialog(); }
    // Tests the record under test during a parameter search, otherwise the selected record,
    // against the current-gain criterion; leaves "OK" in Text2 on a match, otherwise the
    // record text as trimmed.
    static void CheckHFE(Form1& f)
    {
        f.m_gain->checkAt(f.m_search->running() ? f.m_search->scanRow() : f.recordList()->selectedRow());
    }
    // False after a read that stopped early: the file then keeps the records that were not
    // loaded, and this run never rewrites it.
    static bool dataFileWritable(const Form1& f) { return f.m_dataFile.writable(); }
    // The record list's icon and the menu pictures.
    static const platform::ImageList& recordIcons(const Form1& f) { return f.ImageList1; }
    static const menukit::clsImageList* menuImages(const Form1& f) { return f.MenuImages.get(); }
};

} // namespace dbcore
