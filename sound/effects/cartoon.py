"""Stretching, bouncing, magic, and other things that make no noise in real life."""


def boing(seconds, pitch, rate):
    return tone(seconds, pitch, "saw", (rate, [0.22, 0.08, 0.02])).band([500, 1300, 800], 2).decay(seconds / 2.5)


def slide_whistle(seconds, pitch):
    return (tone(seconds, pitch, "triangle", (7, 0.012)) + noise(seconds).band(pitch, 14) * 0.25).shape(0.6, 1, 1, 0.7)


def release(seconds):
    rise = tone(seconds, [110, 330, 660], "saw", (11, 0.03)).band([300, 3200], 2).shape(0.2, 0.8, 1)
    return rise * 0.6 + whoosh(seconds * 1.2, [300, 4500]) * 0.6


effect("PON", lambda: tone(0.16, [330, 620, 560, 520]).decay(0.04) + click(1200) * 0.5)
effect("PON_BIRTH", lambda: tone(0.14, [240, 900, 1000]).decay(0.05) + slap(900, 0.012) * 0.6
       + sparkle(4, 0.18).at(0.08) * 0.3)
effect("PAKA", lambda: wood(640, 0.018) + wood(1020, 0.03).at(0.065))
effect("UDE_MOVE", lambda: slide_whistle(1.1, [380, 560, 800, 1150]).flutter(11, 0.45), -2)
effect("NOBIRU", lambda: slide_whistle(0.9, [300, 520, 1700]) + creak(0.9, [40, 150], [500, 1400]) * 0.3)
effect("GUN", lambda: tone(0.3, [130, 330, 390], "saw").band([350, 1500], 2).shape(1, 1, 0) + thud(110, 0.03) * 0.5)
effect("GUNGUN", lambda: series(0.2, (tone(0.24, [p, p * 1.9], "saw").band([p * 2, p * 7], 2).shape(0.6, 1, 0)
                                      for p in (147, 185, 220, 277, 349))))
effect("JUMP", lambda: boing(0.6, [150, 300, 420], 17))
effect("JUMP_SHORT", lambda: tone(0.17, [290, 420, 900], "square").low(2600).shape(1, 0.8, 0), -1)
effect("PYON", lambda: tone(0.22, [520, 440, 1100, 1500], "triangle").shape(1, 1, 0))
effect("PUYON", lambda: tone(0.42, [240, 460, 380], "triangle", (13, [0.3, 0.05])).decay(0.16))
effect("FLY", lambda: slide_whistle(1, [700, 1700, 2100, 2300]).shape(1, 0.8, 0) * 0.6 + whoosh(0.9, [500, 3500]))
effect("STON", lambda: slide_whistle(0.2, [1500, 450]) * 0.6 + wood(330, 0.04).at(0.2))
effect("SLIP", lambda: tone(0.3, [800, 600, 2400, 1500], "triangle", rough=0.03).shape(0.5, 1, 0.3)
       + whoosh(0.3, [1500, 5000]) * 0.4)
effect("SHUN", lambda: whoosh(0.2, [7000, 1500], 5) + tone(0.18, [3200, 700]).shape(0, 0.3, 0))
effect("AWAY", lambda: whoosh(0.2, [2800, 1600, 500], 3))
effect("SWING", lambda: whoosh(0.27, [250, 1100, 300], 3.5))
effect("DASH", lambda: step() * 0.7 + noise(0.55).band([700, 3200, 4200], 3).decay(0.2)
       + tone(0.4, [500, 2400]).shape(0.3, 0.15, 0))
effect("GYUIN", lambda: tone(0.9, [120, 700, 1000, 1100], "saw", (24, 0.03)).band([400, 2400, 3000], 2).drive(3)
       .shape(0.6, 1, 0.8, 0))
effect("BURUBURU", lambda: tone(0.9, [190, 170, 200], "saw", (17, 0.16)).low(1300).flutter(17, 0.8).shape(1, 1, 1, 0))
effect("FURUE", lambda: series(0.05, (wood(rand(700, 950), 0.011) for _ in range(20))).shape(0.6, 1, 0.4))
effect("NYORO", lambda: tone(0.55, [330, 520, 360, 640], "saw", (9, 0.16)).band([600, 1500, 700, 1700], 3)
       .shape(0.4, 1, 1, 0))
effect("PIKOHAN", lambda: tone(0.07, [1300, 1900], "square").low(5000) + wood(420, 0.015) * 0.8
       + tone(0.12, [1500, 1150], "square").low(4000).decay(0.06).at(0.08))
effect("HEADACH", lambda: (tone(1.2, 2900, vibrato=(8, 0.006)) + tone(1.2, 3070) + tone(1.2, 1450) * 0.5)
       .shape(1, 0.8, 0.5, 0) + metal(1700, 0.05), -4)
effect("HAMARU", lambda: rub(0.09, [500, 1400]) * 0.5 + tone(0.16, [620, 210, 170]).decay(0.06).at(0.07)
       + thud(130, 0.03).at(0.1) * 0.6)
effect("KAMAE", lambda: whoosh(0.14, [900, 3500]) + slap(1100, 0.018).at(0.12) * 0.8 + metal(2400, 0.07).at(0.13) * 0.3)
effect("SMELL", lambda: tone(1.1, [420, 620, 520, 780], "triangle", (5, 0.05)).shape(0, 1, 0.8, 0).room(0.7, 0.5) * 0.6
       + whoosh(0.11, [2500, 4200]).at(0, 0.16), -2)
effect("APPEAR", lambda: play(HARP, "DFAdfad'f'a'4", 230) + play(CHOIR, "[DAdf]14") * 0.6 + sparkle(14, 1.4).at(0.4) * 0.3)
effect("KIRAKIRA", lambda: sparkle(26, 1.1).shape(1, 1, 0.4).room(0.7, 0.4), -2)
effect("HOSI_KIRARI", lambda: (chime(2637, 0.03) + chime(3520, 0.03).at(0.05)
                               + chime(4186, 0.2).flutter(14, 0.5).at(0.1)).room(0.7), -2)
effect("COSMO", lambda: mix(tone(2.6, p, "triangle", (rand(3, 6), 0.012)) for p in (196, 294, 440, 659, 988))
       .full().shape(0, 1, 0.8, 0.5, 0).room(1.2, 0.7) + sparkle(9, 2) * 0.25)
effect("SH_KAIHO", lambda: release(0.7) + (play(ORCHESTRA_HIT, "[Cc]4") + play(CHOIR, "[Gceg]9") * 0.6).at(0.62), 1)
effect("SH_KAIHO_SHORT", lambda: release(0.25) + play(ORCHESTRA_HIT, "[Cc]2").at(0.22))
effect("SOUL_IN", lambda: tone(0.9, [1300, 800, 260], vibrato=(9, 0.07)).shape(0.1, 0.7, 1).room(0.6, 0.5)
       + bubble(220, 0.14).at(0.88))
effect("SOUL_OUT", lambda: bubble(300, 0.1) + tone(1.2, [300, 750, 1350], vibrato=(6, 0.07)).shape(1, 0.7, 0).room(0.9, 0.6))
effect("OBAKE", lambda: slide_whistle(1.7, [620, 980, 940, 900, 560]).flutter(6, 0.4).shape(0, 1, 1, 0).room(1, 0.6)
       + series(0.085, (thud(95, 0.04) for _ in range(18))).shape(0.05, 0.4, 0.1))
effect("SAIMIN", lambda: (tone(2, 440, vibrato=(3, 0.2)) + tone(2, 660, vibrato=(3.4, 0.2))).shape(0.2, 1, 1, 0).room(0.8, 0.6))
effect("MAGIC_CIRCLE", lambda: play(CELESTA, "CDE^F^G^Acde^f^g^ac'4", 170) + play(TREMOLO_STRINGS, "[C,G,E^A]14") * 0.6
       + whoosh(1.8, [400, 6000], 6) * 0.3)
effect("HOLI_SWORD", lambda: rub(0.3, [2500, 7000], 9) * 0.6 + metal(2100, 0.25).at(0.24) * 0.6
       + play(CHOIR, "[DA^fa]14").at(0.25))
