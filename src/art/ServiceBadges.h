// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Our own badges naming each weather service (shown as the service's logo in the header), and the "not
// available" placeholder each service's picture folder holds.
namespace art {

enum class Service { NWS, Acu, TWC };
constexpr Service AllServices[] = {Service::NWS, Service::Acu, Service::TWC};

// Where the program looks for the files, relative to its folder.
QString ServiceLogoPath(Service service);
QString NotAvailablePath(Service service);

QSize ServiceLogoSize(Service service);
QImage ServiceLogo(Service service, qreal devicePixelRatio = 1.0);

// An opaque picture (it is stored as JPEG) saying that no picture is available.
constexpr int NotAvailableSide = 64;
QImage NotAvailablePicture(int side = NotAvailableSide, qreal devicePixelRatio = 1.0);

} // namespace art
