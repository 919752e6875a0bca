"""Buttons, jingles, verdicts and electronics."""


def beep(pitch, seconds):
    return tone(seconds, pitch, "square").low(pitch * 3)


def shutter():
    return click(4200) + metal(1900, 0.008) * 0.5 + rub(0.07, 3000).at(0.02) * 0.3 + slap(2600, 0.012).at(0.1)


effect("BUTTON", lambda: tone(0.09, [620, 1050, 1100], "triangle").decay(0.028) + click(2500) * 0.2, -2)
effect("CHAR_TAP", lambda: bubble(430, 0.07) + bubble(680, 0.1).at(0.055))
effect("START_BTN", lambda: play(MARIMBA, "Gceg3", 260) + chime(2093, 0.12).at(0.23) * 0.5)
effect("STAGE_IN", lambda: play(XYLOPHONE, "cdegac'3", 300) + whoosh(0.5, [600, 5000]) * 0.3)
effect("ITEM_GET", lambda: play(GLOCKENSPIEL, "gc'e'z[g'c'']4", 190) + play(PIZZICATO, "Gcez[cg]2", 190) * 0.7)
effect("STAGE_KAIHO", lambda: metal(1400, 0.02) * 0.6 + play(HARP, "CEGcegc'4", 280).at(0.06)
       + sparkle(9, 0.5).at(0.4) * 0.45)
effect("RESULT_CLEAR", lambda: play(TRUMPET, "Gceg2ea2b2c'8", 170) + play(BRASS, "z3[CE]3[FA]2[GB]2[CGce]8", 170) * 0.8
       + drum(CRASH).at(0.88) * 0.3, 1)
effect("JAJAN", lambda: play(BRASS, "[G,DGB]z[CGce]7", 170) + play(TIMPANI, "G,,zC,6", 170) * 0.7
       + drum(CRASH).at(0.18) * 0.3, 1)
effect("CAMERA", shutter)
effect("GOOD", lambda: series(0.07, [chime(1319, 0.08), chime(1976, 0.15)]))
effect("GOOD_2", lambda: series(0.05, (beep(p, 0.2).decay(0.06) for p in (1047, 1319, 1568, 2093))), -1)
effect("PINPON", lambda: chime(1319, 0.12) + chime(1047, 0.2).at(0.16))
effect("BUBOO", lambda: series(0.17, ((tone(t, 146, "saw") + tone(t, 155, "square")).low(2200) for t in (0.11, 0.4))))
effect("BOO", lambda: (tone(0.36, [196, 190, 165], "saw") + tone(0.36, [208, 200, 175], "saw")).low(1600))
effect("COUNT_DOWN", lambda: beep(660, 0.2).at(0, 1, 2) + beep(1320, 0.8).shape(1, 1, 0).at(3), -1)
effect("FINISH", lambda: series(0.2, (tone(t, 2500, vibrato=(34, 0.05)) for t in (0.13, 0.7))) * 0.5
       + play(TAIKO, "C2C6", 150), 1)
effect("POWER_DOWN", lambda: series(0.16, (tone(0.16, [p, p * 0.62], "square").low(3000) for p in (990, 740, 555, 415)))
       + tone(0.5, [310, 70], "square").low(1800).shape(1, 0).at(0.64))
effect("KAIFUKU", lambda: series(0.055, (tone(0.3, p, "triangle", (12, 0.01)).decay(0.1)
                                         for p in (587, 740, 880, 1175, 880, 1175, 1480, 1760))).room())
effect("ALERT", lambda: tone(0.4, [620, 1000, 1050], "saw").low(3000).shape(0.7, 1, 1).at(0, 0.45, 0.9), -1)
effect("NOTICE", lambda: wood(1500, 0.02) * 0.6 + tone(0.22, [1200, 2100, 2100, 2100], "triangle").decay(0.07))
effect("HAKKEN", lambda: (beep(1480, 0.05) + beep(1976, 0.16).decay(0.07).at(0.07)).loop(0.45), -2)
effect("HIRAMEKI", lambda: chime(1568, 0.04) + play(GLOCKENSPIEL, "[e'b']6").at(0.07))
effect("DENSHI_TAP", lambda: beep(2200, 0.09), -3)
effect("PHONE_PUSH", lambda: tone(0.13, 770) + tone(0.13, 1336), -2)
effect("PHONE_CALL", lambda: tone(1, 400, "triangle").flutter(16, 0.9).at(0, 1.6), -2)
effect("PHONE_OFF", lambda: click(1500, 0.008) + tone(0.4, 400, "triangle").at(0.25, 1.0) * 0.6, -2)
effect("SUMAHO_VIBE", lambda: tone(0.42, [120, 168, 170, 170, 150], "square").band(420, 1).flutter(55, 0.4)
       .at(0, 0.62, 1.24))
effect("REGISTER", lambda: series(0.06, (wood(p, 0.012) for p in (900, 1100, 800))) * 0.7
       + chime(2350, 0.25).at(0.22) + rub(0.2, 1200).at(0.2) * 0.4
       + scatter(6, 0.15, lambda: metal(rand(3000, 4500), 0.03)).at(0.4) * 0.4)
effect("CHAIM_LONG", lambda: play(TUBULAR_BELLS, "c4e4d4G8c4d4e4c12", 150).room(1.2, 0.3))
effect("CHARUMERA", lambda: play(SHANAI, "G2A2B6A2G2z2G2A2B2A2G2A8", 165))
effect("MANUKE", lambda: play(BASSOON, "G,2E,2^C,4", 200) + drum(VIBRASLAP).at(0.3) * 0.4)
effect("GAKKARI", lambda: series(0.27, (tone(t, [p, p, p * 0.96], "saw", (6, d)).band([450, 1300, 500], 2).shape(0.4, 1, 0.2)
                                        for p, t, d in ((262, 0.25, 0), (247, 0.25, 0), (233, 0.9, 0.025)))))
effect("OISI", lambda: play(VIBRAPHONE, "FAc[fa]6", 220) + sparkle(6, 0.4).at(0.25) * 0.35)
effect("DOWN", lambda: play(PIANO, "[C,,^F,,C,^C]12") + tone(1, [700, 130], "triangle").shape(0.3, 0.2, 0))
