"""People, animals, water and weather."""


def chatter():
    pitch = rand(120, 300)
    return voice(rand(0.12, 0.3), [pitch, pitch * rand(0.8, 1.25)], "aiueoa"[int(rand(0, 5)):][:2])


def cheer():
    pitch = rand(190, 480)
    return voice(rand(0.9, 1.5), [pitch * 0.8, pitch * 1.15, pitch * 1.1, pitch * 0.85], "oaaa", breath=0.5)


def doll(tune, pitch, gap):
    """A talking toy on the telephone, over its music box."""
    words = series(gap, (voice(gap * 0.9, [pitch * p, pitch * p * 0.97], vowel, size=0.8)
                         for vowel, p in zip(("ua", "a", "i", "ia", "a", "o"), (1, 1.2, 1.2, 1.33, 1.12, 1))))
    return (words.high(400).drive(2) + play(MUSIC_BOX, tune, 130) * 0.5).room(0.7)


def caw():
    return voice(0.38, [480, 560, 520, 400], "aaao", rough=0.13, breath=0.5, size=0.75).flutter(70, 0.6).drive(2)


def raindrop():
    return click(rand(1500, 6000), 0.002) + bubble(rand(1400, 3200), 0.018) * 0.4


def wave(seconds):
    return noise(seconds).band([350, 900, 2200, 3200, 3600], 0.5).grainy(25, 0.25).shape(0, 0.4, 1, 0.55, 0.3, 0.12, 0)


def munch(pitch):
    return rustle(0.1, pitch, 500) + voice(0.1, [210, 170], "an") * 0.45


effect("AZE_WALK", lambda: series(0.4, (step() * level for level in (1, 0.75, 0.95, 0.8))).loop(1.6), -3)
effect("AZE_WALK_SHORT", lambda: series(0.3, (step(1700) * level for level in (1, 0.75, 0.9))), -3)
effect("AZE_RUN", lambda: series(0.17, (step(1900) * rand(0.7, 1) for _ in range(10))).shape(1, 1, 0.6), -2)
effect("RUN", lambda: series(0.13, (step(1100) * rand(0.6, 1) + slap(900, 0.008) * 0.4 for _ in range(24))).shape(1, 1, 1, 0.5), -2)
effect("BATABATA", lambda: series(0.1, (slap(rand(500, 950), 0.02) + thud(150, 0.015) * 0.5 for _ in range(10))))
effect("ZAWAZAWA", lambda: scatter(110, 2.6, chatter).low(2500).shape(0.5, 1, 1, 1, 0).room(0.6, 0.6), -3)
effect("KANSEI", lambda: scatter(26, 0.6, cheer).room(0.8, 0.6) + play(APPLAUSE, "C20").shape(1, 1, 0.5, 0) * 0.7, 1)
effect("CLAP", lambda: scatter(110, 1.7, lambda: slap(rand(900, 2600), 0.007)).shape(0.8, 1, 0.9, 0.2).room(0.5, 0.4))
effect("EAT", lambda: series(0.17, (munch(p) for p in (1900, 1400, 1700))))
effect("EAT_START", lambda: play(TAIKO, "C2C4", 170) + metal(520, 0.3).at(0.18) * 0.7)
effect("KAMITUKU", lambda: voice(0.09, [260, 200], "a") * 0.5 + (wood(900, 0.012) + rustle(0.16, 1500, 450)
                                                                + thud(150, 0.025) * 0.7).at(0.08))
effect("CHURU", lambda: noise(0.4).band([900, 1500, 3600], 7).flutter(27, 0.8).shape(0.5, 1, 1)
       + tone(0.4, [600, 900, 2000]).flutter(27) * 0.25 + bubble(1000, 0.05).at(0.39))
effect("PERO", lambda: tone(0.24, [380, 330, 1000], "saw", (22, 0.1)).band([600, 2200], 4).shape(0.3, 1, 0.4)
       + bubble(800, 0.04).at(0.22) * 0.6)
effect("MANPUKU", lambda: thud(150, 0.04).at(0, 0.17) * 0.6 + tone(0.55, [170, 300, 230, 200], "triangle", (10, [0.2, 0.04]))
       .decay(0.25).at(0.17))
effect("NEIKI", lambda: (creak(0.9, [26, 36, 30], [380, 520]).shape(0, 1, 0.3) + whoosh(0.9, [700, 1200]) * 0.3
                         + (whoosh(0.9, [2600, 1500], 4) * 0.35 + tone(0.9, [1300, 850]).shape(0, 0.1, 0)).at(1.1)).loop(2.4), -4)
effect("NIGIRISIMERU", lambda: creak(0.28, [90, 210, 150], [750, 1150]) + rub(0.2, 1500) * 0.25)
effect("GYU", lambda: creak(0.5, [140, 380, 460], [600, 1300]) + tone(0.5, [200, 420], "triangle").shape(0, 0.4, 0))
effect("DOLL_1", lambda: doll("e2g2c'2b4", 440, 0.2))
effect("DOLL_2", lambda: doll("_e2g2c'2^f4", 370, 0.24))
effect("DOLL_3", lambda: doll("c2^c2^F2=F6", 210, 0.3) + play(TREMOLO_STRINGS, "[C,^C,^F,]16") * 0.6, 1)
effect("DOG_AN", lambda: voice(0.17, [380, 720, 620, 340], "uaan", rough=0.09, breath=0.6, size=0.85).drive(2.5)
       .shape(1, 1, 0.2).at(0, 0.27).room(0.25))
effect("DOG_KUUN", lambda: voice(0.25, [900, 1150, 1000], "un", size=0.45) * 0.7
       + voice(0.7, [950, 1250, 1050, 800, 620], "uun", size=0.45).at(0.32), -2)
effect("KARASU", lambda: caw().at(0, 0.6).room(0.9, 0.35))
effect("SNAKE", lambda: noise(0.8).band([4200, 6500, 5500], 2).shape(0.2, 1, 0.9, 0.7, 0).flutter(24, 0.3), -3)
effect("KUSA", lambda: rustle(0.2, 4200, 170) + rustle(0.24, 3300, 170).at(0.15), -1)
effect("KUSA_KAKIWAKE", lambda: series(0.24, (rustle(0.36, p, 140) for p in (2800, 4200, 3200, 4600)))
       + debris(5, 0.9, 1500, 3000) * 0.3, -1)
effect("SUNA", lambda: noise(0.45).band([2200, 4800], 0.8).grainy(900, 2).shape(0.4, 1, 0.5, 0.2, 0) + thud(130, 0.02) * 0.2, -1)
effect("POCHAN", lambda: bubble(340, 0.09) + splash(0.3).at(0.04) * 0.35 + bubble(760, 0.13).at(0.13) * 0.8)
effect("SUITEKI", lambda: (click(3000, 0.002) * 0.3 + bubble(950, 0.08)).room(0.6, 0.3))
effect("MIZUTAMARI", lambda: slap(900, 0.02) * 0.7 + splash(0.45, 2600))
effect("WATER_BOM", lambda: thud(90, 0.07) * 0.8 + splash(1.2, 1600) + bubble(180, 0.18) * 0.5, 1)
effect("SOSOGU", lambda: series(0.035, (bubble((420 + 9 * i) * rand(0.75, 1.4), 0.06) * rand(0.3, 1) for i in range(52)))
       + rub(1.9, [1300, 2600]) * 0.45, -1)
effect("POTUPOTU", lambda: mix((bubble(rand(1000, 1900), 0.035) + click(2500, 0.003) * 0.5).at(t)
                               for t in (0, 0.36, 0.6, 0.88, 1.02, 1.2, 1.3, 1.43)), -2)
effect("RAIN", lambda: (noise(5.5).band(3200, 0.4).bed() * 0.7 + noise(5.5).low(600).bed() * 0.2
                        + scatter(420, 5, raindrop) * 0.7).loop(5), -7)
effect("RIVER", lambda: (noise(5.5).band(1100, 0.6).grainy(30, 0.4).bed() * 0.8
                         + scatter(380, 5, lambda: bubble(rand(380, 1700), rand(0.02, 0.06))) * 0.7).loop(5), -7)
effect("GUTUGUTU", lambda: (scatter(90, 3, lambda: bubble(rand(130, 420), rand(0.05, 0.11)))
                            + noise(3.5).band(3500, 1).bed() * 0.05).loop(3), -5)
effect("SAZANAMI", lambda: (wave(5) + wave(4.6).at(3.8) * 0.75 + noise(8.5).band(500, 0.6).bed() * 0.12).loop(8), -5)
