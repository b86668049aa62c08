// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/wxform/WxForm.h"
#include "services/core/WxService.h"

#include <QPointer>

// The service a piece of the window's work started with. Every wait inside that work (a download, the host
// probe, WaitProcessing, a dialog) runs the event loop, where setup may replace the service and the old one
// be freed: after each wait, ask Same() before touching the service again.
class ServiceWatch {
public:
    explicit ServiceWatch(const TWxForm& form)
        : form_(&form)
        , service_(form.Service()) {}

    // True while the window still uses the service this work started with.
    bool Same() const { return form_ && service_ && form_->Service() == service_; }

    TCustomWxService* get() const { return service_; }
    TCustomWxService* operator->() const { return service_; }

private:
    QPointer<const TWxForm> form_;
    QPointer<TCustomWxService> service_;
};
