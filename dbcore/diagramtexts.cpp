/*
 * Looks a picture's name up in the pin-out table, converting between Qt and standard strings
 * around the calls.
 */
#include "dbcore/diagramtexts.h"

#include "diagramkit/pinouts.h"

namespace dbcore {

QString diagramDescription(const QString& picture, const QString& langCode)
{
    const diagramkit::PinOut* shown = diagramkit::findPinOut(picture.toStdString());
    return shown ? QString::fromStdString(diagramkit::describePinOut(*shown, langCode.toStdString())) : QString();
}

} // namespace dbcore
