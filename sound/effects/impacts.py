"""Blows, crashes and the earth moving."""


def boom(seconds, pitch):
    return thud(pitch, seconds / 7) + noise(seconds).band([1800, 350, 180, 120], 0.7).decay(seconds / 4).drive(3)


def crack(pitch):
    return mix(slap(pitch * rand(0.6, 1.6), 0.006).at(time) for time in (0, 0.018, 0.045, 0.055))


effect("PAN", lambda: slap(1900, 0.022).room(0.3, 0.3))
effect("HEIGH_TOUCH", lambda: (slap(2500, 0.014) + drum(HAND_CLAP) * 0.7).room(0.5, 0.35))
effect("BASHI", lambda: slap(1300, 0.04) + slap(3800, 0.025) * 0.7 + thud(150, 0.03) * 0.6)
effect("TATAKU", lambda: slap(800, 0.025) + wood(210, 0.05))
effect("ATTACK", lambda: (whoosh(0.07, [600, 2200]) * 0.4 + (thud(115, 0.035) + slap(1000, 0.025)).at(0.05)).loop(0.28))
effect("GON", lambda: metal(196, 0.2).low(1800) + thud(120, 0.03) * 0.7)
effect("DOSU", lambda: thud(85, 0.06) + rustle(0.12, 900, 400) * 0.5)
effect("CHAKUCHI", lambda: step(2200) * 0.6 + (thud(125, 0.04) + slap(1200, 0.012) * 0.6).at(0.05))
effect("TAORERU", lambda: rustle(0.15, 1400) * 0.4 + (thud(80, 0.08) + slap(600, 0.04)).at(0.08) + thud(105, 0.04).at(0.27) * 0.5)
effect("OMOI_OKU", lambda: (thud(68, 0.11) + wood(150, 0.07) * 0.8).room(0.4))
effect("GOTON", lambda: wood(230, 0.035) * 0.7 + (wood(165, 0.07) + thud(90, 0.05) * 0.6).at(0.11))
effect("FUMU", lambda: thud(130, 0.03) * 0.7 + crack(3200).at(0.03) + scatter(5, 0.12, lambda: metal(rand(3500, 5500), 0.015))
       .at(0.06) * 0.4)
effect("SHOGEKI", lambda: boom(1.2, 70).room(0.7), 2)
effect("IWA_SHOGEKI", lambda: boom(0.6, 95) + crack(1100) * 0.8 + debris(18, 0.7).at(0.1) * 0.7, 1)
effect("HARETU", lambda: slap(1400, 0.035) + thud(140, 0.04) * 0.8 + splash(0.35, 1500).at(0.02) * 0.6, 1)
effect("JIWARE", lambda: series(0.13, (crack(p) for p in (2200, 1700, 1900, 1200, 800)))
       + rumble(1.5).shape(0.2, 1, 0.6, 0) + boom(0.8, 60).at(0.6) * 0.7, 1)
effect("IWANADARE", lambda: rumble(2.2, 190).shape(0.5, 1, 0.8, 0) * 0.7 + debris(70, 2)
       + scatter(8, 1.6, lambda: thud(rand(70, 130), 0.05)) * 0.7, 1)
effect("JIHIBIKI", lambda: thud(52, 0.2) + rumble(1.5, 130).decay(0.5))
effect("GOGOGO", lambda: (rumble(2.8, 170).flutter(7.5, 0.7) + tone(2.8, 55, "saw").low(400) * 0.3).shape(0.4, 1, 1, 1, 0))
effect("EARTHQUAKE", lambda: rumble(3, 120).shape(0.3, 1, 1, 0.8, 0) + debris(50, 2.7, 500, 2500) * 0.35, 1)
effect("WOOD_HIT", lambda: (wood(620, 0.07) + thud(160, 0.025) * 0.5).room(0.6, 0.35))
effect("WOOD_HIT_SHORT", lambda: wood(760, 0.028))
effect("WOOD_TAP", lambda: wood(1150, 0.014), -2)
effect("WOOD_BREAK", lambda: crack(1500) + wood(260, 0.05) * 0.8 + rustle(0.3, 2000, 300) * 0.7
       + scatter(8, 0.55, lambda: wood(rand(350, 1000))).at(0.15) * 0.6)
effect("EDA", lambda: crack(2600) + wood(1250, 0.015).at(0.05) + rustle(0.25, 4500).at(0.06) * 0.2)
effect("FALL_PLASTIC", lambda: mix((wood(rand(1250, 1700), 0.014) * 0.78**i).at(0.6 * (1 - 0.72**i)) for i in range(8)))
effect("BASKET", lambda: (thud(105, 0.035) + metal(410, 0.05) * 0.22 + slap(900, 0.008) * 0.5).room(0.9, 0.35))
effect("HAJIKU", lambda: click(3200) + tone(0.2, [1700, 1250, 1200], "triangle").decay(0.035) + splash(0.15, 4500) * 0.3)
effect("NEEDLE", lambda: whoosh(0.07, [3000, 7000]) * 0.5 + (click(4500) + tone(0.1, [2600, 1300]).decay(0.025)).at(0.06))
effect("CUT_KNIFE", lambda: rub(0.05, [6000, 3000]) * 0.6 + (wood(480, 0.02) + metal(3100, 0.02) * 0.3).at(0.04))
effect("SWORD_HIKKAKARI", lambda: metal(880, 0.05) + creak(0.25, [90, 50], 1900).at(0.04) * 0.5
       + metal(660, 0.14).flutter(19, 0.7).at(0.27))
effect("GUCHA", lambda: thud(120, 0.03) * 0.6 + noise(0.35).band([2400, 600, 1300, 500], 3).grainy(110).decay(0.15).full()
       + scatter(7, 0.25, lambda: bubble(rand(250, 700), 0.04)) * 0.5)
