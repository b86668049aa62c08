// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/HostProbe.h"

#include <gtest/gtest.h>

// The scheme is optional and matched without regard to case, while the host keeps its case. The
// port defaults to 80, or 443 for https, unless given explicitly. User info is dropped and IPv6
// brackets are removed.
TEST(HostProbe, TargetsReadFromServerAddresses) {
    const struct {
        const char* address;
        const char* host; // empty: no host, the check fails at once
        int port;
    } cases[] = {
        {"http://w1.weather.gov/data/current_obs", "w1.weather.gov", 80},
        {"HTTP://W1.Weather.gov", "W1.Weather.gov", 80},
        {"http://127.0.0.1:8123/xml", "127.0.0.1", 8123},
        {"https://forecast.weather.gov/MapClick.php", "forecast.weather.gov", 443},
        {"https://127.0.0.1:9443", "127.0.0.1", 9443},
        {"sirocco.accuweather.com", "sirocco.accuweather.com", 80},
        {"www.debian.org:8080", "www.debian.org", 8080},
        {"http://user@example.com/", "example.com", 80},
        {"http://[::1]:81/", "::1", 81},
        {"localhost", "", 80}, // neither "." nor "/"
        {"", "", 80},
        {"/data/current_obs", "", 80}, // a path without a host
        {"http://host.example:0/", "", 80},
        {"http://host.example:http/", "", 80},
    };
    // An address with neither '.' nor '/', a bare path, a port of 0 or a non-numeric port all give
    // an empty, invalid host.
    for (const auto& c : cases) {
        const TProbeTarget target = ProbeTargetOf(c.address);
        EXPECT_EQ(target.Host, c.host) << c.address;
        // Ports are compared only for valid targets, because the table sets no expectation for the
        // port of an invalid one.
        if (target.IsValid()) {
            EXPECT_EQ(target.Port, c.port) << c.address;
        }
    }
}
