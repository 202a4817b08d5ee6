#include "launcher/modstart.h"

#include "platform/gui/shell.h"

#include <QPointer>

namespace launcher::modStart {

std::unique_ptr<Form1> Main(const QString& instanceKey)
{
    // The window does not exist yet when the claim is made; a request that arrives before
    // it does (or after it went) finds nothing to activate.
    auto window = std::make_shared<QPointer<Form1>>();
    const bool first = platform::shell().claimSingleInstance(instanceKey, [window] {
        if (*window)
            (*window)->activateFromOtherStart();
    });
    if (!first)
        return nullptr;
    auto form = std::make_unique<Form1>();
    *window = form.get();
    form->showCentred();
    return form;
}

} // namespace launcher::modStart
