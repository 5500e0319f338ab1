"""The cast of Tallywick: who they are, how they look, how they sound.

Everything the three generators need about a character lives here, so the data
assets, the sprites and the voice clips can never disagree about a file name.
"""

from dataclasses import dataclass, field

# Enumerator values as the game stores them (integers in data assets).
LANG_EN, LANG_JA, LANG_DE = 0, 1, 3
OPEN_NONE, OPEN_COUNT, OPEN_AD = 0, 1, 2

IMAGE_NORMAL = "face_normal"


def angry_image(i):
    return f"face_angry_{i:02d}"


@dataclass
class Look:
    face: str = "oval"          # oval, round, square, long, pear, egg
    face_w: float = 150
    face_h: float = 180
    skin: tuple = (0.98, 0.84, 0.70)
    hair: str = "parted"        # see draw.py: hair styles
    hair_color: tuple = (0.20, 0.16, 0.13)
    brows: str = "thin"         # thin, thick, bushy, huge
    brow_color: tuple = None    # defaults to hair colour
    eyes: str = "dot"           # dot, round, sleepy
    glasses: str = None         # round, square, sun, cat
    glasses_color: tuple = (0.15, 0.15, 0.18)
    moustache: str = None       # thin, walrus, handlebar, chevron
    beard: str = None           # stubble, full, goatee
    nose: str = "round"         # round, big, long, button
    mouth: str = "smile"        # smile, grin, flat, smirk, lips
    hat: str = None             # headband, visor, knit
    hat_color: tuple = (0.9, 0.2, 0.2)
    outfit: str = "suit"        # suit, tshirt, apron, polo, hawaiian, turtleneck, plaid, leather, cardigan, leopard, floral
    outfit_color: tuple = (0.18, 0.24, 0.42)
    shirt_color: tuple = (0.97, 0.97, 0.97)
    tie_color: tuple = (0.85, 0.18, 0.2)
    blush: bool = False
    earrings: bool = False
    lipstick: tuple = None
    chain: bool = False
    sparkle: bool = False       # golden glitter around the head
    shiny: bool = False         # a highlight on a bare scalp
    angry_faces: int = 3


@dataclass
class Voice:
    """espeak-ng settings plus a sox finish; lines are kana for the Japanese voice."""
    variant: str = "m3"
    pitch: int = 35             # espeak -p, 0..99
    speed: int = 150            # espeak -s, words per minute
    shift: int = -200           # sox pitch, cents
    tempo: float = 1.0          # sox tempo
    drive: int = 6              # sox overdrive gain for the angry lines
    extra: tuple = ()           # further sox effects
    select: str = ""
    first: list = field(default_factory=list)
    last: list = field(default_factory=list)
    normal: list = field(default_factory=list)
    common: list = field(default_factory=list)


@dataclass
class Ojisan:
    id: int
    sort_no: int
    ja: str
    en: str
    de: str
    open_type: int
    count_angry: int
    animation_time: float
    look: Look
    voice: Voice


@dataclass
class Obasan:
    id: int
    animation_time: float
    look: Look
    voice: Voice
    lines: list = field(default_factory=list)


SKIN_LIGHT = (0.99, 0.86, 0.73)
SKIN_WARM = (0.96, 0.78, 0.62)
SKIN_TAN = (0.80, 0.56, 0.38)
SKIN_DEEP = (0.62, 0.42, 0.28)
SKIN_PINK = (1.00, 0.82, 0.76)
GREY = (0.55, 0.55, 0.57)
WHITE_HAIR = (0.93, 0.93, 0.92)
BLACK_HAIR = (0.13, 0.11, 0.10)
BROWN_HAIR = (0.42, 0.26, 0.14)

OJISAN = [
    Ojisan(1, 10, "ふつうのおじさん", "Regular Gary", "Normaler Norbert", OPEN_COUNT, 0, 0.16,
           Look(face="oval", face_w=150, face_h=182, skin=SKIN_LIGHT, hair="parted",
                hair_color=(0.25, 0.22, 0.20), brows="thin", mouth="smile",
                outfit="suit", outfit_color=(0.17, 0.22, 0.40), tie_color=(0.86, 0.20, 0.22)),
           Voice(variant="m3", pitch=40, speed=155, shift=-150,
                 select="よろしくおねがいします！",
                 first=["いきなりですか！"], last=["さいごまでまたせないで！"],
                 normal=["こらーっ！まったくもう！"], common=["なにするんですか！", "おこりましたよ！"])),
    Ojisan(2, 20, "メガネのおじさん", "Specs Malone", "Brillen-Bernd", OPEN_COUNT, 0, 0.18,
           Look(face="round", face_w=168, face_h=170, skin=SKIN_WARM, hair="horseshoe",
                hair_color=GREY, brows="thick", glasses="round", mouth="flat", nose="button",
                outfit="suit", outfit_color=(0.45, 0.46, 0.50), tie_color=(0.20, 0.45, 0.85), blush=True),
           Voice(variant="m1", pitch=55, speed=170, shift=-100, tempo=1.05,
                 select="ちゃんとみえてますよ",
                 first=["はやっ！はやすぎますって！"], last=["さいごのさいごで！"],
                 normal=["めがねがずれた！"], common=["ゆるしませんよ！", "いいかげんにしなさい！"])),
    Ojisan(3, 30, "ヒゲ部長", "Mister Whiskers", "Schnauzbart-Schorsch", OPEN_COUNT, 3, 0.20,
           Look(face="square", face_w=166, face_h=178, skin=SKIN_WARM, hair="slick",
                hair_color=(0.22, 0.17, 0.14), brows="bushy", moustache="walrus", nose="big",
                mouth="flat", outfit="suit", outfit_color=(0.40, 0.27, 0.18),
                tie_color=(0.95, 0.78, 0.20)),
           Voice(variant="m2", pitch=20, speed=125, shift=-380, tempo=0.95, drive=8,
                 select="うむ、まかせたまえ",
                 first=["いちばんにわしか！"], last=["わしをのこすとは！"],
                 normal=["ひげにさわるな！"], common=["けしからん！", "むむむ、ゆるさん！"])),
    Ojisan(4, 40, "こんがりおじさん", "Tan Line Ted", "Solarium-Siggi", OPEN_COUNT, 8, 0.14,
           Look(face="long", face_w=140, face_h=192, skin=SKIN_TAN, hair="buzz",
                hair_color=(0.30, 0.22, 0.15), brows="thick", mouth="grin", nose="long",
                hat="visor", hat_color=(0.98, 0.98, 0.98), outfit="polo",
                outfit_color=(0.20, 0.68, 0.45)),
           Voice(variant="m7", pitch=50, speed=185, shift=-120, tempo=1.1,
                 select="いえーい！",
                 first=["いきなり！？うそだろ！"], last=["まちくたびれたぜ！"],
                 normal=["ひやけがいたい！"], common=["あちちち！", "おこったぜ！"])),
    Ojisan(5, 50, "ラーメン屋の大将", "Big Boss Noodle", "Nudel-Horst", OPEN_COUNT, 15, 0.17,
           Look(face="square", face_w=178, face_h=170, skin=SKIN_WARM, hair="buzz",
                hair_color=BLACK_HAIR, brows="bushy", beard="stubble", mouth="grin", nose="big",
                hat="headband", hat_color=(0.97, 0.97, 0.95), outfit="apron",
                outfit_color=(0.14, 0.14, 0.16), shirt_color=(0.16, 0.22, 0.45)),
           Voice(variant="m4", pitch=30, speed=160, shift=-300, drive=10,
                 select="へい、らっしゃい！",
                 first=["まだしこみちゅうだ！"], last=["のびちまうだろ！"],
                 normal=["こらーーっ！"], common=["なにしやがる！", "でていけー！"])),
    Ojisan(6, 60, "ピカピカ課長", "Chrome Dome Carl", "Glatzen-Gerd", OPEN_COUNT, 25, 0.15,
           Look(face="egg", face_w=160, face_h=190, skin=SKIN_PINK, hair="bald", shiny=True,
                hair_color=GREY, brows="thin", brow_color=(0.35, 0.30, 0.28), glasses="square",
                moustache="thin", mouth="smirk", outfit="suit", outfit_color=(0.24, 0.26, 0.30),
                shirt_color=(0.85, 0.92, 1.0), tie_color=(0.55, 0.20, 0.60)),
           Voice(variant="m6", pitch=60, speed=175, shift=-80, tempo=1.05,
                 select="ぴかっと、さんじょう！",
                 first=["いきなりさわるな！"], last=["さいごにひかるのか！"],
                 normal=["あたまをさわるな！"], common=["てかてかだぞ！", "もう、おこった！"])),
    Ojisan(7, 70, "くるくるおじさん", "Curly Larry", "Locken-Lothar", OPEN_COUNT, 40, 0.13,
           Look(face="round", face_w=160, face_h=166, skin=SKIN_WARM, hair="perm",
                hair_color=(0.16, 0.12, 0.10), brows="thick", beard="goatee", mouth="grin",
                outfit="hawaiian", outfit_color=(0.98, 0.55, 0.20), chain=True, angry_faces=4),
           Voice(variant="m5", pitch=45, speed=190, shift=-160, tempo=1.1,
                 select="くるっとよろしく！",
                 first=["はやすぎるって！"], last=["のこりものあつかいか！"],
                 normal=["かみがくずれる！"], common=["なんでやねん！", "もーーっ、かんべんして！"])),
    Ojisan(8, 80, "山男のおじさん", "Big Beard Bruce", "Waldschrat-Walter", OPEN_COUNT, 60, 0.22,
           Look(face="oval", face_w=164, face_h=178, skin=SKIN_LIGHT, hair="short",
                hair_color=BROWN_HAIR, brows="bushy", beard="full", mouth="flat", nose="big",
                hat="knit", hat_color=(0.82, 0.20, 0.18), outfit="plaid",
                outfit_color=(0.78, 0.16, 0.14)),
           Voice(variant="croak", pitch=15, speed=120, shift=-450, tempo=0.92, drive=12,
                 select="うおおー",
                 first=["まだねてたのに！"], last=["まちくたびれたぞ！"],
                 normal=["ひげをひっぱるな！"], common=["ぐおおお！", "くまよりこわいぞ！"])),
    Ojisan(9, 90, "リーゼントのおじさん", "Rockabilly Rick", "Tollen-Toni", OPEN_COUNT, 90, 0.12,
           Look(face="long", face_w=142, face_h=188, skin=SKIN_LIGHT, hair="pompadour",
                hair_color=BLACK_HAIR, brows="thick", mouth="smirk", outfit="leather",
                outfit_color=(0.10, 0.10, 0.12), shirt_color=(0.97, 0.97, 0.97), angry_faces=4),
           Voice(variant="m7", pitch=38, speed=175, shift=-220, tempo=1.05, drive=9,
                 extra=("echo", "0.8", "0.7", "40", "0.25"),
                 select="ろっくんろーる！",
                 first=["まだかみをせっとちゅうだ！"], last=["とりはおれだぜ！"],
                 normal=["りーぜんとにさわるな！"], common=["ふざけんな！", "いかりで、しびれるぜ！"])),
    Ojisan(10, 100, "まゆげ社長", "Chairman Brows", "Direktor Buschig", OPEN_AD, 0, 0.19,
           Look(face="pear", face_w=158, face_h=184, skin=SKIN_PINK, hair="slick",
                hair_color=WHITE_HAIR, brows="huge", brow_color=WHITE_HAIR, moustache="handlebar",
                mouth="flat", nose="big", outfit="suit", outfit_color=(0.40, 0.22, 0.55),
                tie_color=(0.96, 0.80, 0.22)),
           Voice(variant="grandpa", pitch=25, speed=115, shift=-250, tempo=0.9, drive=7,
                 select="わがしゃへ、ようこそ",
                 first=["しゃちょうに、いちばんのりとは！"], last=["しゃちょうを、またせるな！"],
                 normal=["まゆげが、さかだつ！"], common=["くびだ！", "けしからーん！"])),
    Ojisan(11, 110, "グラサンのおじさん", "Shady Dave", "Sonnenbrillen-Sven", OPEN_AD, 0, 0.16,
           Look(face="square", face_w=162, face_h=176, skin=SKIN_DEEP, hair="spiky",
                hair_color=(0.62, 0.62, 0.64), brows="thick", glasses="sun", beard="stubble",
                mouth="smirk", outfit="turtleneck", outfit_color=(0.12, 0.12, 0.14), chain=True),
           Voice(variant="m2", pitch=22, speed=130, shift=-340, tempo=0.95, drive=6,
                 select="ふっ、よろしく",
                 first=["いきなりかよ"], last=["さいごに、とっておいたのか"],
                 normal=["ぐらさんが、ずれた！"], common=["おこるぜ", "ちっ、やってくれたな"])),
    Ojisan(12, 120, "黄金のおじさん", "Golden Gus", "Goldener Gustav", OPEN_AD, 0, 0.14,
           Look(face="round", face_w=166, face_h=172, skin=(0.98, 0.80, 0.30), hair="combover",
                hair_color=(0.80, 0.55, 0.10), brows="thick", brow_color=(0.70, 0.45, 0.08),
                moustache="chevron", mouth="grin", outfit="suit", outfit_color=(0.90, 0.70, 0.15),
                shirt_color=(1.0, 0.95, 0.75), tie_color=(0.80, 0.15, 0.15), sparkle=True,
                angry_faces=4),
           Voice(variant="m1", pitch=50, speed=150, shift=-180, drive=7,
                 extra=("chorus", "0.6", "0.9", "50", "0.4", "0.25", "2", "-t"),
                 select="きらーん！",
                 first=["おうごんを、いきなり！"], last=["さいごは、きんぴかだ！"],
                 normal=["きんに、さわるな！"], common=["ゆるさんぞー！", "ぷんぷん！"])),
]

OBASAN = [
    Obasan(1, 0.15,
           Look(face="round", face_w=162, face_h=168, skin=SKIN_WARM, hair="tight_perm",
                hair_color=(0.55, 0.25, 0.60), brows="thin", brow_color=(0.30, 0.18, 0.25),
                eyes="round", mouth="lips", lipstick=(0.85, 0.12, 0.25), earrings=True, blush=True,
                outfit="leopard", outfit_color=(0.93, 0.70, 0.30)),
           Voice(variant="f4", pitch=70, speed=170, shift=150, tempo=1.05, drive=5),
           lines=["ちょっと！なにすんのよ！", "あらやだ！", "おこるわよ！"]),
    Obasan(2, 0.17,
           Look(face="oval", face_w=150, face_h=176, skin=SKIN_LIGHT, hair="bun",
                hair_color=(0.40, 0.24, 0.14), brows="thin", eyes="round", glasses="cat",
                glasses_color=(0.90, 0.30, 0.55), mouth="lips", lipstick=(0.80, 0.25, 0.35),
                outfit="cardigan", outfit_color=(0.98, 0.62, 0.70), blush=True),
           Voice(variant="f2", pitch=62, speed=160, shift=100, drive=5),
           lines=["まったくもう！", "ごはん、ぬきよ！", "こらっ！まちなさい！"]),
    Obasan(3, 0.13,
           Look(face="pear", face_w=158, face_h=176, skin=SKIN_PINK, hair="curlers",
                hair_color=(0.30, 0.20, 0.16), brows="thin", eyes="round", mouth="lips",
                lipstick=(0.90, 0.35, 0.30), outfit="floral", outfit_color=(0.35, 0.65, 0.85),
                earrings=True, angry_faces=4),
           Voice(variant="f5", pitch=75, speed=180, shift=200, tempo=1.1, drive=5),
           lines=["かーらーが、とれちゃう！", "あらまあ！", "しつれいね！"]),
]


def ojisan_voice_files(o):
    """(file name, kana line, kind) of every clip of one ojisan; kind 'select' or 'angry'."""
    v = o.voice
    files = [("select", v.select, "select")]
    for key in ("first", "last", "normal", "common"):
        for i, line in enumerate(getattr(v, key), 1):
            files.append((f"{key}_{i:02d}", line, "angry"))
    return files


def obasan_voice_files(b):
    return [(f"angry_{i:02d}", line, "angry") for i, line in enumerate(b.lines, 1)]
