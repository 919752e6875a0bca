"""Doors, paper, cloth, tools, instruments and machines."""


def roll(seconds, pitch, rate):
    """Small wheels on a track."""
    knocks = series(1 / rate, (wood(pitch * rand(0.8, 1.25), 0.014) * rand(0.4, 1) for _ in range(int(seconds * rate))))
    return (knocks.full() + rub(seconds, pitch, 1) * 0.6).shape(0.5, 1, 1, 0.7)


def flap(seconds, pitch):
    return noise(seconds).band([pitch * 0.5, pitch, pitch * 0.7], 0.7).grainy(45, 1).shape(0.1, 1, 0.3, 0.1, 0).full()


def pencil(strokes, gap, pitch):
    return series(gap, (rub(gap * rand(0.5, 0.9), [pitch * rand(0.8, 1.2), pitch * rand(0.8, 1.3)]) * rand(0.5, 1)
                        + click(1800, 0.002) * 0.4 for _ in range(strokes)))


def snip():
    return rub(0.08, [3500, 6500], 5) * 0.6 + metal(2700, 0.015).at(0.075)


def rail_joint():
    return mix((thud(p, 0.035) + metal(p * 3.3, 0.025) * 0.5).at(t) for p, t in ((120, 0), (95, 0.14), (115, 0.48), (85, 0.62)))


def shake(seconds):
    hit = drum(TAMBOURINE)
    return series(0.075, (hit * rand(0.3, 0.6) for _ in range(int(seconds / 0.075)))) + hit.at(seconds)


effect("KYOSITU_DOOR_OPEN", lambda: (roll(0.6, 380, 26) + wood(190, 0.045).at(0.62)).room())
effect("GARAGARA", lambda: roll(1.4, 520, 19) + rumble(1.4, 220).shape(0.2, 0.3, 0))
effect("MADO_MOVE", lambda: roll(0.5, 950, 40) * 0.6 + rub(0.5, [1500, 2300], 5) * 0.5)
effect("MADO_CLOSE", lambda: roll(0.22, 950, 40) * 0.4 + (wood(300, 0.03) + metal(1700, 0.04) * 0.4).at(0.22))
effect("DOOR_SOTO_OPEN", lambda: metal(1100, 0.015) + metal(760, 0.025).at(0.09)
       + creak(0.55, [190, 330, 260], 1100).at(0.2) * 0.35)
effect("LOCKER_OPEN", lambda: metal(900, 0.02) + metal(310, 0.08).at(0.06) * 0.7 + creak(0.25, [350, 520], 1800).at(0.12) * 0.25)
effect("LOCKER_CLOSE", lambda: (metal(225, 0.1) + slap(900, 0.03) * 0.8 + metal(1200, 0.015).at(0.05) * 0.5).room(0.3))
effect("CURTAIN", lambda: whoosh(0.45, [2500, 5000], 1.2) + scatter(16, 0.36, lambda: metal(rand(2500, 4000), 0.008)) * 0.45)
effect("SEKI_TATU", lambda: creak(0.28, [70, 130, 90], 520) + wood(240, 0.035).at(0.26, 0.35) * 0.7)
effect("KISIMII", lambda: creak(0.75, [28, 75, 110, 45], [520, 720, 600]))
effect("FUTA", lambda: click(2200) * 0.6 + (wood(880, 0.012) + tone(0.09, [380, 560]).decay(0.025)).at(0.035))
effect("KINZOKU_HAZUSU", lambda: metal(520, 0.04) * 0.7 + rub(0.22, [1300, 2300], 7).at(0.04) * 0.5 + metal(390, 0.16).at(0.26))
effect("KUMITATE", lambda: wood(520).at(0, 0.16, 0.32) + series(0.035, (click(2600) for _ in range(8))).at(0.5) * 0.6
       + metal(1250, 0.05).at(0.86, 1.02) * 0.8)
effect("MEGANE", lambda: metal(3000, 0.008) + metal(3900, 0.012).at(0.06) + chime(3136, 0.09).at(0.1) * 0.4, -2)
effect("COIN", lambda: mix((metal(3300 + 40 * i, 0.07) * 0.7**i).at(t) for i, t in enumerate((0, 0.12, 0.2, 0.26, 0.3))), -2)
effect("HASAMI", lambda: snip().at(0, 0.2))
effect("KASA_OPEN", lambda: click(2800) * 0.6 + rub(0.13, [1500, 3500], 4).at(0.02) * 0.3
       + (flap(0.2, 1100) + thud(170, 0.025).at(0.04) * 0.7).at(0.12))
effect("MEKURI", lambda: whoosh(0.16, [1600, 4800], 1.3) + rustle(0.1, 4500, 250).at(0.11) * 0.7, -1)
effect("PAPER", lambda: rustle(0.45, 3800, 160) + flap(0.15, 2500).at(0.05, 0.26) * 0.5, -1)
effect("PASA", lambda: flap(0.2, 2600), -1)
effect("BASA", lambda: flap(0.38, 1300) + thud(140, 0.03).at(0.07) * 0.35)
effect("FUTON", lambda: flap(0.5, 600) + thud(85, 0.06).low(500).at(0.12) * 0.6)
effect("HUKU_MEKURU", lambda: rub(0.2, [900, 2200], 1) * 0.6 + flap(0.25, 1900).at(0.15))
effect("KAMIBAKO_OPEN", lambda: rub(0.22, [700, 1300], 3) * 0.6 + wood(290, 0.018).at(0.21) + rustle(0.2, 2800).at(0.23) * 0.4)
effect("TIGIRE", lambda: creak(0.16, [60, 190], 900) * 0.6 + (slap(2200, 0.012) + bubble(500, 0.05)).at(0.16))
effect("BIRIRI", lambda: (noise(0.55).band([1400, 2400, 3600], 1.2).flutter([45, 110]).grainy(70, 1)
                          + creak(0.55, [50, 120], 2100) * 0.5).shape(0.7, 1, 0.5, 1, 0.3))
effect("TAPE_CUT", lambda: slap(3000, 0.008) + flap(0.3, 3300).flutter(28, 0.7).at(0.02) * 0.7 + bubble(900, 0.04) * 0.5)
effect("KARIKARI", lambda: pencil(12, 0.125, 3400).loop(1.6), -4)
effect("WRITE", lambda: pencil(9, 0.22, 2400).loop(2.1), -5)
effect("DRAW", lambda: rub(0.2, [1900, 3200], 3) + rub(0.26, [3000, 1700], 3).at(0.22), -2)
effect("SOJI", lambda: rub(0.17, [800, 1400], 1.3) + rub(0.17, [1300, 750], 1.3).at(0.18), -2)
effect("PENKI", lambda: slap(700, 0.018) * 0.7 + rub(0.32, [1100, 2100, 1400], 2.5) * 0.7 + bubble(330, 0.05) * 0.4)
effect("MIGAKU", lambda: series(0.16, (tone(0.11, [p, p * 1.45, p * 1.3], "triangle", rough=0.04).shape(0.2, 1, 0)
                                       + rub(0.11, 2500) * 0.2 for p in (1350, 1600))), -2)
effect("SURERU", lambda: rub(0.45, [650, 950, 700], 3) + creak(0.45, [55, 80], 800) * 0.3)
effect("ZURUZURU", lambda: (rub(0.4, [450, 900, 600], 1.6).flutter(26, 0.5) + debris(8, 0.3, 1200, 3000) * 0.25).loop(0.52), -2)
effect("DIG", lambda: series(0.22, (rub(0.16, [2400, 800], 1.5) + thud(140, 0.02) * 0.5 + debris(5, 0.1).at(0.08) * 0.4
                                    for _ in range(6))))
effect("CLEANER", lambda: (tone(2.6, [110, 420, 440, 440, 440, 430, 200], "saw", rough=0.004).band(1300, 0.8) * 0.6
                           + noise(2.6).band([600, 2200, 2200, 2200, 900], 1)).shape(0.3, 1, 1, 1, 1, 0), -2)
effect("MACHINE", lambda: metal(420, 0.03) + tone(1.1, [140, 260, 270, 270, 210], "saw").band(1100, 2).flutter(31, 0.4)
       .at(0.05) * 0.6 + (metal(280, 0.07) + thud(110, 0.03)).at(1.13))
effect("SPOT_LIGHT", lambda: (metal(330, 0.03) + thud(90, 0.04) + slap(2200, 0.012).at(0.03)).room(1.1, 0.5)
       + tone(0.9, 100, "saw").low(900).shape(0.1, 0.08, 0))
effect("TRAIN_RUN", lambda: (rumble(3.7, 200).bed() * 0.35 + noise(3.7).band(900, 1).bed() * 0.15
                             + rail_joint().at(0.2, 1.8) * 0.7).loop(3.2), -3)
effect("TRAIN_STOP", lambda: (tone(1.5, [2500, 2400, 2150], "triangle", rough=0.008) * 0.4 + tone(1.5, [3300, 3000]) * 0.15
                              + rumble(1.5) * 0.7).shape(0.3, 1, 1, 0.3) + thud(85, 0.06).at(1.45)
       + noise(0.6).band(4500, 1).decay(0.2).at(1.6) * 0.8)
effect("TRAIN_DOOR", lambda: noise(0.5).band([5000, 3500], 1).decay(0.18) + roll(0.55, 300, 30).at(0.25) * 0.45
       + thud(120, 0.035).at(0.82) * 0.6)
effect("FUE", lambda: (tone(0.55, [2600, 2850, 2850, 2800], vibrato=(38, 0.04)).flutter(38, 0.5)
                       + noise(0.55).band(2850, 5) * 0.3).shape(0.8, 1, 1, 0.7).room(), -2)
effect("SUZU", lambda: series(0.07, (metal(rand(3350, 3500), 0.09) * level for level in (1, 0.5, 0.8, 0.3))), -2)
effect("BELL", lambda: series(0.17, (chime(p, 0.22) + metal(p * 1.5, 0.05) * 0.3 for p in (1760, 1660, 1760)))
       + drum(SLEIGH_BELLS) * 0.6)
effect("TAMBOURINE_SHORT", lambda: drum(TAMBOURINE) + wood(310, 0.02) * 0.3, -2)
effect("TAMBOURINE_LONG", lambda: shake(1.35), -1)
