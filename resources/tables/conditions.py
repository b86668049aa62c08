# SPDX-License-Identifier: GPL-3.0-or-later
"""The condition-icon map: each service's icon names to the program's own icons 0-54.

The program's icon set is listed here too (service 255, never shown): it is what the icon pictures must show.
"""

NWS, ACU, TWC, PROGRAM = 0, 1, 2, 255

# The program's icons: number, period, what the picture shows. 34-41 are also the generic pictures that the
# main window picks from a condition text; 54 stands for any condition it does not know.
PROGRAM_ICONS = [
    ("d", "Sunny"), ("n", "Clear"), ("d", "Mostly Sunny"), ("n", "Mostly Clear"),
    ("d", "Partly Cloudy"), ("n", "Partly Cloudy"), ("d", "Mostly Cloudy"), ("n", "Mostly Cloudy"),
    ("d", "Overcast"), ("n", "Overcast"), ("d", "Fog"), ("n", "Fog"), ("", "Haze"), ("", "Smoke"),
    ("", "Dust"), ("d", "Windy"), ("n", "Windy"), ("", "Hot"), ("", "Cold"), ("", "Drizzle"),
    ("d", "Showers"), ("n", "Showers"), ("d", "Thunderstorms"), ("n", "Thunderstorms"),
    ("d", "Scattered Thunderstorms"), ("n", "Scattered Thunderstorms"), ("", "Severe Thunderstorms"),
    ("", "Freezing Drizzle"), ("", "Freezing Rain"), ("", "Sleet"), ("", "Rain and Sleet"),
    ("", "Rain and Snow"), ("", "Snow and Sleet"), ("", "Flurries"), ("d", "Snow"), ("n", "Snow"),
    ("d", "Rain"), ("n", "Rain"), ("d", "Cloudy"), ("n", "Cloudy"), ("d", "Fair"), ("n", "Fair"),
    ("d", "Snow Showers"), ("n", "Snow Showers"), ("", "Heavy Snow"), ("", "Blowing Snow"),
    ("", "Blizzard"), ("", "Hail"), ("", "Tornado"), ("", "Tropical Storm"), ("", "Hurricane"), ("", "Ice"),
    ("", "Heavy Rain"), ("", "Freezing Rain and Snow"), ("", "Not Available"),
]

# NWS icon stems (forecast and observation icon files): stem, period, description, program icon.
# Precipitation stems also come with the chance of precipitation appended: ra50, nsn30, blizzard10 ...
NWS_WITH_CHANCES = [
    ("ra", "d", "Rain", 36), ("nra", "n", "Rain", 37), ("shra", "d", "Rain Showers", 20),
    ("nshra", "n", "Rain Showers", 21), ("hi_shwrs", "d", "Showers in Vicinity", 20),
    ("hi_nshwrs", "n", "Showers in Vicinity", 21), ("tsra", "d", "Thunderstorm", 22),
    ("ntsra", "n", "Thunderstorm", 23), ("scttsra", "d", "Scattered Thunderstorms", 24),
    ("nscttsra", "n", "Scattered Thunderstorms", 25), ("hi_tsra", "d", "Thunderstorm in Vicinity", 24),
    ("hi_ntsra", "n", "Thunderstorm in Vicinity", 25), ("sn", "d", "Snow", 34), ("nsn", "n", "Snow", 35),
    ("rasn", "d", "Rain and Snow", 31), ("nrasn", "n", "Rain and Snow", 31),
    ("raip", "d", "Rain and Ice Pellets", 30), ("nraip", "n", "Rain and Ice Pellets", 30),
    ("fzra", "d", "Freezing Rain", 28), ("ip", "d", "Ice Pellets", 29),
    ("mix", "d", "Freezing Rain and Snow", 53), ("nmix", "n", "Freezing Rain and Snow", 53),
    ("blizzard", "d", "Blizzard", 46), ("nblizzard", "n", "Blizzard", 46),
]
NWS_PLAIN = [
    ("skc", "d", "Fair", 0), ("nskc", "n", "Clear", 1), ("few", "d", "A Few Clouds", 2),
    ("nfew", "n", "A Few Clouds", 3), ("sct", "d", "Partly Cloudy", 4), ("nsct", "n", "Partly Cloudy", 5),
    ("bkn", "d", "Mostly Cloudy", 6), ("nbkn", "n", "Mostly Cloudy", 7), ("ovc", "d", "Overcast", 8),
    ("novc", "n", "Overcast", 9), ("cloudynight", "n", "Cloudy", 9), ("wind", "d", "Windy", 15),
    ("nwind", "n", "Windy", 16), ("wind_skc", "d", "Fair and Windy", 15),
    ("nwind_skc", "n", "Clear and Windy", 16), ("wind_few", "d", "A Few Clouds and Windy", 15),
    ("nwind_few", "n", "A Few Clouds and Windy", 16), ("wind_sct", "d", "Partly Cloudy and Windy", 15),
    ("nwind_sct", "n", "Partly Cloudy and Windy", 16), ("wind_bkn", "d", "Mostly Cloudy and Windy", 15),
    ("nwind_bkn", "n", "Mostly Cloudy and Windy", 16), ("wind_ovc", "d", "Overcast and Windy", 15),
    ("nwind_ovc", "n", "Overcast and Windy", 16), ("fg", "d", "Fog", 10), ("nfg", "n", "Fog", 11),
    ("hz", "", "Haze", 12), ("fu", "d", "Smoke", 13), ("nfu", "n", "Smoke", 13), ("du", "d", "Dust", 14),
    ("ndu", "n", "Dust", 14), ("dust", "", "Dust", 14), ("hot", "", "Hot", 17), ("cold", "d", "Cold", 18),
    ("ncold", "n", "Cold", 18), ("fc", "d", "Funnel Cloud", 48), ("nfc", "n", "Funnel Cloud", 48),
    ("tor", "d", "Tornado", 48), ("ntor", "n", "Tornado", 48), ("nsvrtsra", "n", "Funnel Cloud", 48),
    ("hur_warn", "", "Hurricane Warning", 50), ("hur_watch", "", "Hurricane Watch", 50),
    ("ts_warn", "", "Tropical Storm Warning", 49), ("ts_watch", "", "Tropical Storm Watch", 49),
    ("ts_nowarn", "", "Tropical Storm", 49), ("nfzra", "n", "Freezing Rain", 28),
    ("nip", "n", "Ice Pellets", 29), ("fzrara", "", "Freezing Rain and Rain", 28),
    ("ra1", "d", "Light Rain", 19), ("nra1", "n", "Light Rain", 19), ("minus_ra", "d", "Light Rain", 19),
    ("nminus_ra", "n", "Light Rain", 19), ("ra_sn", "d", "Rain and Snow", 31),
    ("nra_sn", "n", "Rain and Snow", 31),
]
CHANCES = range(10, 101, 10)

# AccuWeather icon codes 00-44 (09, 10, 27 and 28 are not used by the feed).
ACU_CODES = [
    ("", "Not Available", 54), ("d", "Sunny", 0), ("d", "Mostly Sunny", 2), ("d", "Partly Sunny", 4),
    ("d", "Intermittent Clouds", 4), ("d", "Hazy Sunshine", 12), ("d", "Mostly Cloudy", 6), ("", "Cloudy", 8),
    ("", "Dreary (Overcast)", 8), ("", "Not Used", 54), ("", "Not Used", 54), ("", "Fog", 10),
    ("", "Showers", 20), ("d", "Mostly Cloudy w/ Showers", 20), ("d", "Partly Sunny w/ Showers", 20),
    ("", "T-Storms", 22), ("d", "Mostly Cloudy w/ T-Storms", 22), ("d", "Partly Sunny w/ T-Storms", 24),
    ("", "Rain", 36), ("", "Flurries", 33), ("d", "Mostly Cloudy w/ Flurries", 33),
    ("d", "Partly Sunny w/ Flurries", 33), ("", "Snow", 34), ("d", "Mostly Cloudy w/ Snow", 34), ("", "Ice", 51),
    ("", "Sleet", 29), ("", "Freezing Rain", 28), ("", "Not Used", 54), ("", "Not Used", 54),
    ("", "Rain and Snow", 31), ("", "Hot", 17), ("", "Cold", 18), ("", "Windy", 15), ("n", "Clear", 1),
    ("n", "Mostly Clear", 3), ("n", "Partly Cloudy", 5), ("n", "Intermittent Clouds", 5),
    ("n", "Hazy Moonlight", 12), ("n", "Mostly Cloudy", 7), ("n", "Partly Cloudy w/ Showers", 21),
    ("n", "Mostly Cloudy w/ Showers", 21), ("n", "Partly Cloudy w/ T-Storms", 25),
    ("n", "Mostly Cloudy w/ T-Storms", 23), ("n", "Mostly Cloudy w/ Flurries", 35),
    ("n", "Mostly Cloudy w/ Snow", 35),
]

# The Weather Channel icon codes 0-47, then "Na" for no icon. Upper-case periods as the feed writes them.
TWC_CODES = [
    ("", "Tornado", 48), ("", "Tropical Storm", 49), ("", "Hurricane", 50), ("", "Severe Thunderstorms", 26),
    ("", "Thunderstorms", 22), ("", "Mixed Rain and Snow", 31), ("", "Mixed Rain and Sleet", 30),
    ("", "Mixed Snow and Sleet", 32), ("", "Freezing Drizzle", 27), ("", "Drizzle", 19),
    ("", "Freezing Rain", 28), ("", "Showers", 20), ("", "Rain", 36), ("", "Snow Flurries", 33),
    ("", "Light Snow Showers", 42), ("", "Blowing Snow", 45), ("", "Snow", 34), ("", "Hail", 47),
    ("", "Sleet", 29), ("", "Dust", 14), ("", "Foggy", 10), ("", "Haze", 12), ("", "Smoky", 13),
    ("", "Blustery", 15), ("", "Windy", 15), ("", "Cold", 18), ("", "Cloudy", 8), ("n", "Mostly Cloudy", 7),
    ("d", "Mostly Cloudy", 6), ("n", "Partly Cloudy", 5), ("d", "Partly Cloudy", 4), ("n", "Clear", 1),
    ("d", "Sunny", 0), ("n", "Fair", 3), ("d", "Fair", 2), ("", "Mixed Rain and Hail", 47), ("d", "Hot", 17),
    ("D", "Isolated Thunderstorms", 24), ("D", "Scattered Thunderstorms", 24), ("D", "Scattered Showers", 20),
    ("", "Heavy Rain", 52), ("D", "Scattered Snow Showers", 42), ("", "Heavy Snow", 44),
    ("", "Blowing Heavy Snow", 46), ("", "Partly Cloudy", 40), ("N", "Thundershowers", 23),
    ("N", "Snow Showers", 43), ("N", "Isolated Thundershowers", 25),
]


def condition_rows():
    entries = []
    for stem, period, text, icon in NWS_WITH_CHANCES:
        entries.append((NWS, text, period, stem, "", icon))
        for chance in CHANCES:
            entries.append((NWS, f"{text} ({chance}% chance)", period, f"{stem}{chance}", "", icon))
    for stem, period, text, icon in NWS_PLAIN:
        entries.append((NWS, text, period, stem, "", icon))
    for code, (period, text, icon) in enumerate(ACU_CODES):
        entries.append((ACU, text, period, f"{code:02d}", "", icon))
    for code, (period, text, icon) in enumerate(TWC_CODES):
        entries.append((TWC, text, period, str(code), f"{code:02d}", icon))
    entries.append((TWC, "Not Available", "", "Na", "", 54))
    for number, (period, text) in enumerate(PROGRAM_ICONS):
        entries.append((PROGRAM, text, period, str(number), "", number))
    return [{"Key": key, "Service": service, "Description": text, "Period": period, "Icon": icon,
             "Alternate": alternate, "UserIcon": str(user)}
            for key, (service, text, period, icon, alternate, user) in enumerate(entries, start=1)]


def check(rows):
    def service_rows(service):
        return [r for r in rows if r["Service"] == service]

    assert len(service_rows(NWS)) == 317, len(service_rows(NWS))
    assert len(service_rows(ACU)) == 45
    assert len(service_rows(TWC)) == 49
    assert len(service_rows(PROGRAM)) == 55
    for service in (NWS, ACU, TWC):
        names = [r["Icon"].lower() for r in service_rows(service)]
        assert len(set(names)) == len(names), service
    assert all(0 <= int(r["UserIcon"]) <= 54 for r in rows)
    assert [r["Icon"] for r in service_rows(ACU)] == [f"{c:02d}" for c in range(45)]
    assert [r["Icon"] for r in service_rows(TWC)] == [str(c) for c in range(48)] + ["Na"]
    cloudy = [r for r in service_rows(NWS) if r["Icon"] == "cloudynight"]
    assert cloudy[0]["UserIcon"] == "9"
