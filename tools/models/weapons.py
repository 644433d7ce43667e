"""The weapons in hand: the player's arms, in sleeves and gloves, holding each of the ten
weapons, one model each, made by one builder from a table of what gives each weapon its
outline. Clips: idle (a slow sway), aim (steady), fire (the kick and its return), reload
(the magazine out and a fresh one in) and switch (lowered out of view and brought up).

Sizes are given in the game's frame of the weapon (x right, y up, z back toward the eye,
the receiver's middle at the origin), the frame in which the game places the model and
knows its muzzle and sights; `G` turns them into the building axes. The table and the
points the game reads (the muzzle, the sights) follow the same rules as the game's own,
and the test that loads the models checks the two agree.
"""

import math
from dataclasses import dataclass

import model_kit as kit

# Clip lengths in seconds; the game plays the reload at the speed that fills its weapon's
# reload time.
RELOAD_SECONDS = 2.0
SWITCH_SECONDS = 0.5


def G(x, y, z):
    """A point of the game's weapon frame in the building axes."""
    return (x, -z, y)


def S(x, y, z):
    """A size along the game's axes in the building axes."""
    return (x, z, y)


@dataclass(frozen=True)
class Look:
    body_length: float
    body_height: float
    barrel_length: float
    barrel_radius: float
    handguard: float  # share of the barrel it covers
    magazine: str  # curved, straight, box, rear, small
    magazine_length: float
    stock: str  # solid, skeleton, wire, thumbhole, none
    stock_length: float
    optic: str  # irons, red_dot, scope, long_scope
    muzzle: str  # plain, brake, suppressor
    carry_handle: bool
    bipod: bool
    gas_tube: bool
    body: str
    furniture: str


PAINT = {
    "black": (0.05, 0.05, 0.055),
    "gunmetal": (0.09, 0.1, 0.11),
    "walnut": (0.27, 0.13, 0.05),
    "tan": (0.5, 0.4, 0.26),
    "olive": (0.17, 0.19, 0.08),
}

# In weapon order, as the game's table: the name of each model's file and its look.
WEAPONS = [
    ("assault_1", Look(0.24, 0.065, 0.24, 0.011, 0.6, "curved", 0.2, "solid", 0.22, "irons",
                       "plain", False, False, True, "gunmetal", "walnut")),
    ("assault_2", Look(0.26, 0.07, 0.3, 0.01, 0.55, "straight", 0.17, "solid", 0.24, "irons",
                       "brake", True, False, False, "black", "black")),
    ("assault_3", Look(0.46, 0.085, 0.14, 0.012, 0.3, "rear", 0.15, "none", 0.0, "red_dot",
                       "plain", False, False, False, "olive", "black")),
    ("assault_4", Look(0.2, 0.075, 0.12, 0.011, 0.5, "straight", 0.22, "wire", 0.2, "red_dot",
                       "suppressor", False, False, False, "black", "tan")),
    ("assault_5", Look(0.28, 0.08, 0.34, 0.013, 0.75, "straight", 0.15, "solid", 0.26, "scope",
                       "brake", False, False, False, "tan", "black")),
    ("assault_6", Look(0.32, 0.09, 0.4, 0.015, 0.4, "box", 0.12, "skeleton", 0.24, "irons",
                       "brake", True, True, False, "gunmetal", "olive")),
    ("sniper_1", Look(0.32, 0.07, 0.55, 0.009, 0.4, "small", 0.06, "thumbhole", 0.32,
                      "long_scope", "plain", False, False, False, "gunmetal", "walnut")),
    ("sniper_2", Look(0.34, 0.08, 0.6, 0.013, 0.35, "small", 0.09, "skeleton", 0.3, "long_scope",
                      "brake", False, True, False, "olive", "black")),
    ("sniper_1_Updated", Look(0.32, 0.07, 0.5, 0.01, 0.4, "small", 0.07, "thumbhole", 0.32,
                              "long_scope", "suppressor", False, True, False, "black", "walnut")),
    ("sniper_2_Updated", Look(0.38, 0.09, 0.66, 0.016, 0.3, "straight", 0.12, "skeleton", 0.3,
                              "long_scope", "brake", False, True, False, "tan", "black")),
]


def sight_height(look):
    """Where the line of sight runs over the receiver."""
    top = 0.5 * look.body_height
    if look.optic == "irons":
        return top + (0.045 if look.carry_handle else 0.022)
    return top + (0.04 if look.optic == "red_dot" else 0.05)


def grip_z(look):
    return -0.15 * look.body_length if look.stock == "none" else 0.275 * look.body_length


def magazine_z(look):
    if look.magazine == "rear":
        return 0.3 * look.body_length
    return 0.0 if look.stock == "none" else -0.175 * look.body_length


def muzzle_z(look):
    end = -0.5 * look.body_length - look.barrel_length
    return end - {"plain": 0.0, "brake": 0.05, "suppressor": 0.16}[look.muzzle]


def barrel_y(look):
    return 0.2 * look.body_height


def sights_z(look):
    """The eye's place for aiming: a little behind the butt, so that the stock drops out
    of view below the sights."""
    return 0.5 * look.body_length + look.stock_length + 0.06


def handguard_hand_z(look):
    return -0.5 * look.body_length - 0.4 * look.handguard * look.barrel_length - 0.02


def pitched(degrees):
    return (degrees, 0.0, 0.0)


class Parts:
    """The pieces of one weapon, each placed in the game's frame and bound to a bone."""

    def __init__(self, builder, look):
        self.b = builder
        self.look = look
        self.body = kit.material(f"paint_{look.body}", PAINT[look.body], 0.5, 0.4)
        self.furniture = kit.material(f"paint_{look.furniture}", PAINT[look.furniture], 0.7)
        self.black = kit.material("paint_black", PAINT["black"], 0.5, 0.3)
        self.steel = kit.material("steel", (0.2, 0.21, 0.22), 0.3, 0.8)
        self.worn = kit.material("worn_edge", (0.32, 0.32, 0.3), 0.4, 0.7)
        self.lens = kit.material("lens", (0.12, 0.3, 0.45), 0.1)
        self.glow = kit.material("red_dot", (0.95, 0.15, 0.1), 0.3)

    def box(self, at, size, mat, bone="weapon", pitch=0.0, yaw=0.0, chamfer=0.004):
        kit.chamfered_box(self.b, G(*at), S(*size), chamfer, mat, bone, turn=(pitch, 0.0, yaw))

    def rod(self, at, radius, length, mat, bone="weapon", segments=8, tip=None):
        """A cylinder along the barrel (the game's z)."""
        self.b.cylinder(G(*at), radius, length, mat, bone, turn=(90.0, 0.0, 0.0),
                        segments=segments, tip=tip)

    def upright(self, at, radius, length, mat, bone="weapon", segments=6):
        self.b.cylinder(G(*at), radius, length, mat, bone, segments=segments)


def receiver(p):
    look = p.look
    half = 0.5 * look.body_length
    h = look.body_height
    p.box((0, 0, 0), (0.045, h, look.body_length), p.body, chamfer=0.007)
    # The rail along the top with its teeth, and the port the cases leave by.
    p.box((0, 0.5 * h - 0.002, 0), (0.03, 0.008, look.body_length), p.black, chamfer=0.002)
    teeth = max(3, int(look.body_length / 0.03))
    for i in range(teeth):
        z = -half + (i + 0.5) * look.body_length / teeth
        p.box((0, 0.5 * h + 0.004, z), (0.032, 0.005, 0.008), p.black, chamfer=0.001)
    p.box((0.0235, 0.1 * h, -0.05 * look.body_length), (0.004, 0.4 * h, 0.3 * look.body_length),
          p.black, chamfer=0.001)
    # The trigger guard and the trigger.
    gz = grip_z(look)
    p.box((0, -0.5 * h - 0.022, gz - 0.05), (0.012, 0.006, 0.07), p.black, chamfer=0.001)
    p.box((0, -0.5 * h - 0.012, gz - 0.045), (0.006, 0.024, 0.006), p.steel, pitch=-15,
          chamfer=0.0)
    # The pistol grip, ridged where the fingers wrap it.
    p.box((0, -0.5 * h - 0.045, gz), (0.032, 0.09, 0.038), p.furniture, pitch=-18,
          chamfer=0.006)
    for k in range(3):
        p.box((0, -0.5 * h - 0.03 - 0.022 * k, gz - 0.016 - 0.007 * k), (0.034, 0.006, 0.008),
              p.black, pitch=-18, chamfer=0.001)
    if look.body_length > 0.3 and look.magazine == "small":
        # A bolt-action rifle's handle on the right.
        p.rod((0.03, 0.15 * h, 0.15 * look.body_length), 0.005, 0.03, p.steel, segments=6)
        p.b.sphere(G(0.045, 0.05 * h, 0.15 * look.body_length), 0.01, p.steel, "weapon",
                   rings=4, segments=6)


def barrel(p):
    look = p.look
    front = -0.5 * look.body_length
    by = barrel_y(look)
    p.rod((0, by, front - 0.5 * look.barrel_length), look.barrel_radius, look.barrel_length,
          p.steel)
    guard = look.handguard * look.barrel_length
    p.box((0, by - 0.004, front - 0.5 * guard), (0.044, 0.052, guard), p.furniture,
          chamfer=0.009)
    # Vents along the handguard.
    for i in range(max(2, int(guard / 0.04))):
        z = front - (i + 0.5) * guard / max(2, int(guard / 0.04))
        for side in (-1, 1):
            p.box((side * 0.0225, by, z), (0.003, 0.02, 0.012), p.black, chamfer=0.0)
    if look.gas_tube:
        p.rod((0, by + 0.02, front - 0.5 * guard), 0.007, guard * 1.1, p.steel, segments=6)
    end = front - look.barrel_length
    if look.muzzle == "brake":
        p.rod((0, by, end - 0.025), look.barrel_radius * 1.7, 0.05, p.black)
        for side in (-1, 1):
            p.box((side * look.barrel_radius * 1.6, by, end - 0.025), (0.004, 0.012, 0.03),
                  p.worn, chamfer=0.0)
    elif look.muzzle == "suppressor":
        p.rod((0, by, end - 0.08), look.barrel_radius * 2.2, 0.16, p.black, segments=10)
        p.rod((0, by, end - 0.162), look.barrel_radius * 1.6, 0.006, p.worn, segments=10)
    else:
        p.rod((0, by, end - 0.01), look.barrel_radius * 1.25, 0.02, p.black)
    if look.bipod:
        for side in (-1, 1):
            p.box((side * 0.02, by - 0.02, end + 0.5 * look.barrel_length),
                  (0.008, 0.008, 0.16), p.black, yaw=-side * 6, chamfer=0.002)
        p.rod((0, by - 0.015, end + 0.5 * look.barrel_length - 0.09), 0.012, 0.02, p.black)


def magazine(p):
    look = p.look
    below = -0.5 * look.body_height
    l = look.magazine_length
    z = magazine_z(look)
    if look.magazine == "curved":
        p.box((0, below - 0.25 * l, z + 0.01), (0.026, 0.5 * l, 0.05), p.black, "magazine",
              pitch=-8, chamfer=0.005)
        p.box((0, below - 0.66 * l, z - 0.015), (0.026, 0.56 * l, 0.05), p.black, "magazine",
              pitch=-26, chamfer=0.005)
        for k in range(3):
            p.box((0, below - (0.2 + 0.25 * k) * l, z + 0.01 - 0.012 * k), (0.028, 0.004, 0.052),
                  p.worn, "magazine", pitch=-8 - 9 * k, chamfer=0.0)
    elif look.magazine == "box":
        p.box((0, below - 0.5 * l, z), (0.07, l, 0.1), PaintOf(p, "olive"), "magazine",
              chamfer=0.01)
        p.box((0.036, below - 0.5 * l, z), (0.004, 0.6 * l, 0.06), p.black, "magazine",
              chamfer=0.0)
    else:
        lean = -6 if look.magazine == "rear" else -4
        p.box((0, below - 0.5 * l, z + 0.01), (0.026, l, 0.055), p.black, "magazine", pitch=lean,
              chamfer=0.005)
        p.box((0, below - l + 0.004, z + 0.01), (0.03, 0.01, 0.06), p.worn, "magazine",
              pitch=lean, chamfer=0.002)
    # The magazine well it sits in.
    p.box((0, below - 0.006, z + 0.01), (0.034, 0.016, 0.066), p.body, chamfer=0.003)


def PaintOf(p, name):
    return kit.material(f"paint_{name}", PAINT[name], 0.6)


# How far the stock's top lies below the line of sight at the least: its comb drops away
# under the cheek, so that aiming sees the sights and not the stock.
COMB_DROP = 0.06


def stock(p):
    look = p.look
    rear = 0.5 * look.body_length
    l = look.stock_length
    c = p.furniture
    h = look.body_height
    top = {"solid": -0.012 + 0.5 * h, "thumbhole": 0.0225, "skeleton": 0.039, "wire": -0.007,
           "none": 0.0}[look.stock]
    dy = min(0.0, sight_height(look) - COMB_DROP - top) if look.stock != "none" else 0.0
    box = lambda at, size, mat, **kw: p.box((at[0], at[1] + dy, at[2]), size, mat, **kw)
    if dy < 0.0:
        # The wrist of the stock, where it steps down from the receiver.
        p.box((0, -0.012 + 0.5 * dy, rear + 0.02), (0.036, h + abs(dy), 0.04), c, chamfer=0.008)
    if look.stock == "solid":
        box((0, -0.012, rear + 0.5 * l), (0.038, h, l), c, chamfer=0.008)
        box((0, -0.03, rear + l - 0.01), (0.042, h + 0.045, 0.02), p.black, chamfer=0.005)
    elif look.stock == "thumbhole":
        box((0, 0.005, rear + 0.5 * l), (0.04, 0.035, l), c, chamfer=0.008)
        box((0, -0.045, rear + 0.6 * l), (0.04, 0.05, 0.8 * l), c, chamfer=0.008)
        box((0, -0.03, rear + l - 0.01), (0.044, 0.1, 0.02), p.black, chamfer=0.005)
    elif look.stock == "skeleton":
        box((0, 0.012, rear + 0.5 * l), (0.02, 0.016, l), c, chamfer=0.004)
        box((0, -0.04, rear + 0.5 * l), (0.02, 0.016, l), c, pitch=-6, chamfer=0.004)
        box((0, -0.02, rear + l - 0.012), (0.035, 0.1, 0.024), c, chamfer=0.006)
        box((0, 0.03, rear + 0.6 * l), (0.03, 0.018, 0.12), c, chamfer=0.006)
    elif look.stock == "wire":
        for side in (-1, 1):
            box((side * 0.012, -0.01, rear + 0.5 * l), (0.006, 0.006, l), p.steel, chamfer=0.0)
        box((0, -0.02, rear + l), (0.03, 0.07, 0.01), p.steel, chamfer=0.002)
    else:
        p.box((0, -0.01, rear - 0.01), (0.044, h + 0.02, 0.02), p.black, chamfer=0.005)


def optic(p):
    look = p.look
    top = 0.5 * look.body_height
    sight = sight_height(look)
    front = -0.5 * look.body_length
    rear = 0.5 * look.body_length
    if look.carry_handle:
        p.box((0, top + 0.025, 0.025 * look.body_length), (0.02, 0.035, 0.7 * look.body_length),
              p.body, chamfer=0.005)
    if look.optic == "irons":
        for side in (-1, 1):
            p.box((side * 0.007, sight - 0.007, rear - 0.03), (0.004, 0.016, 0.008), p.black,
                  chamfer=0.0)
        p.box((0, top + 0.01, front - look.barrel_length + 0.05),
              (0.005, sight - top + 0.004, 0.006), p.black, chamfer=0.0)
        for side in (-1, 1):
            p.box((side * 0.008, top + 0.01, front - look.barrel_length + 0.05),
                  (0.003, sight - top - 0.004, 0.01), p.black, chamfer=0.0)
    elif look.optic == "red_dot":
        p.box((0, top + 0.012, 0), (0.03, 0.024, 0.07), p.black, chamfer=0.004)
        p.rod((0, sight, 0), 0.018, 0.06, p.black, segments=10)
        p.rod((0, sight, -0.031), 0.015, 0.002, p.lens, segments=10)
        p.b.sphere(G(0, sight, -0.02), 0.003, p.glow, "weapon", rings=3, segments=6)
    else:
        long = look.optic == "long_scope"
        length = 0.32 if long else 0.2
        radius = 0.02 if long else 0.016
        for z in (-0.3 * length, 0.3 * length):
            p.box((0, top + 0.01, z), (0.02, 0.03, 0.02), p.black, chamfer=0.003)
        p.rod((0, sight, 0), radius * 0.8, length, p.black, segments=10)
        for end in (-0.5, 0.5):
            p.rod((0, sight, end * length), radius * 1.15, 0.08 * length, p.black, segments=10)
        p.rod((0, sight, -0.5 * length - 0.002), radius, 0.004, p.lens, segments=10)
        p.upright((0, sight + radius, 0), 0.008, 0.02, p.worn)
        p.rod((radius + 0.006, sight, 0), 0.007, 0.016, p.worn, segments=6)


SLEEVE = ("sleeve", (0.3, 0.27, 0.17))
GLOVE = ("glove", (0.045, 0.04, 0.035))
CUFF = ("cuff", (0.2, 0.18, 0.11))


def aim_turn(direction):
    """The building turn (pitch, 0, yaw) that lays a box's length (the building's y) along
    `direction`, given in the game's frame."""
    x, y, z = G(*direction)
    pitch = math.degrees(math.atan2(z, math.hypot(x, y)))
    yaw = math.degrees(math.atan2(-x, y))
    return (pitch, 0.0, yaw)


def arm(p, bone, wrist, elbow, sleeve, glove, cuff):
    """A forearm from the wrist back to the elbow, out of view below the eye: the sleeve,
    its cuff and the glove's back."""
    d = [e - w for e, w in zip(elbow, wrist)]
    length = math.sqrt(sum(c * c for c in d))
    unit = [c / length for c in d]
    turn = aim_turn(unit)
    mid = [w + 0.55 * c for w, c in zip(wrist, d)]
    kit.chamfered_box(p.b, G(*mid), (0.075, 0.9 * length, 0.07), 0.012, sleeve, bone, turn)
    cuff_at = [w + 0.1 * c for w, c in zip(wrist, d)]
    kit.chamfered_box(p.b, G(*cuff_at), (0.068, 0.05, 0.062), 0.008, cuff, bone, turn)
    back = [w + 0.03 * c for w, c in zip(wrist, d)]
    kit.chamfered_box(p.b, G(*back), (0.055, 0.06, 0.05), 0.01, glove, bone, turn)


def hands(p):
    """The right hand round the pistol grip, the left under the handguard, each with its
    forearm running back and out of view."""
    look = p.look
    sleeve = kit.material(*SLEEVE)
    glove = kit.material(*GLOVE)
    cuff = kit.material(*CUFF)
    h = look.body_height
    gz = grip_z(look)
    gy = -0.5 * h - 0.04
    # Right: the palm behind the grip, the fingers round its front, the thumb over it.
    p.box((0.006, gy, gz + 0.022), (0.05, 0.065, 0.04), glove, "hand.R", pitch=-18, chamfer=0.01)
    for k in range(3):
        p.box((0.0, gy + 0.02 - 0.02 * k, gz - 0.02 + 0.006 * k), (0.046, 0.016, 0.02), glove,
              "hand.R", pitch=-18, chamfer=0.006)
    p.box((-0.022, -0.5 * h + 0.004, gz + 0.0), (0.014, 0.014, 0.045), glove, "hand.R",
          chamfer=0.005)
    arm(p, "hand.R", (0.015, gy - 0.02, gz + 0.045), (0.06, gy - 0.3, gz + 0.32), sleeve, glove,
        cuff)
    # Left: the palm under the handguard, the fingers up its far side.
    hz = handguard_hand_z(look)
    by = barrel_y(look)
    p.box((-0.006, by - 0.05, hz), (0.055, 0.028, 0.075), glove, "hand.L", chamfer=0.01)
    for k in range(3):
        p.box((0.026, by - 0.03, hz - 0.025 + 0.024 * k), (0.012, 0.04, 0.018), glove,
              "hand.L", chamfer=0.005)
    p.box((-0.027, by - 0.025, hz + 0.01), (0.012, 0.035, 0.03), glove, "hand.L", chamfer=0.005)
    arm(p, "hand.L", (-0.01, by - 0.07, hz + 0.02), (-0.2, by - 0.32, hz + 0.3), sleeve, glove,
        cuff)


def bones(look):
    h = look.body_height
    gz = grip_z(look)
    grip = (0.0, -0.5 * h - 0.04, gz)
    mag = (0.0, -0.5 * h, magazine_z(look))
    hand_l = (0.0, barrel_y(look) - 0.05, handguard_hand_z(look))
    muzzle = (0.0, barrel_y(look), muzzle_z(look))
    sights = (0.0, sight_height(look), sights_z(look))
    ahead = lambda at, parent, name: (name, parent, G(*at), G(at[0], at[1], at[2] - 0.05), True)
    return [
        ("root", None, (0, 0, 0), (0, 0, 0.05), True),
        ahead(grip, "root", "weapon"),
        ahead(mag, "weapon", "magazine"),
        ahead(grip, "weapon", "hand.R"),
        ahead(hand_l, "weapon", "hand.L"),
        # Markers the game reads: where the shots leave and where aiming puts the eye.
        ahead(muzzle, "weapon", "muzzle"),
        ahead(sights, "weapon", "sights"),
    ]


def clips(rig, look):
    acts = []

    def clip(name, keys, loop=False):
        acts.append(rig.action(name, keys, loop))

    sway = {"weapon": dict(yaw=0.7, pitch=0.5, at=(0.003, 0.0, 0.004))}
    breathe = {"weapon": dict(yaw=-0.4, pitch=-0.3, at=(-0.002, 0.0, -0.003))}
    clip("idle", [(0.0, {}), (1.0, sway), (2.0, breathe), (3.0, {})], loop=True)
    clip("aim", [(0.0, {}), (1.0, {"weapon": dict(pitch=0.15, at=(0, 0, 0.0008))}), (2.0, {})],
         loop=True)
    kick = {"weapon": dict(pitch=4.0, at=(0.0, -0.03, 0.008)),
            "hand.L": dict(at=(0.0, 0.004, 0.0))}
    clip("fire", [(0.0, {}), (0.03, kick), (0.2, {})])

    # The reload: tilted toward the eye, the left hand takes the magazine out and away,
    # brings a fresh one and seats it, and goes back to the handguard.
    mag_from_hand = [m - hl for m, hl in zip(G(0, -0.5 * look.body_height, magazine_z(look)),
                                             G(0, barrel_y(look) - 0.05,
                                               handguard_hand_z(look)))]
    at_mag = lambda drop: tuple(c + d for c, d in zip(mag_from_hand, drop))
    tilt = dict(roll=15, pitch=12, yaw=8, at=(-0.05, 0.04, 0.01))
    out_drop = (0.0, 0.0, -0.05)
    away = (-0.08, -0.02, -0.3)
    coming = (0.0, 0.0, -0.1)
    clip("reload", [
        (0.0, {}),
        (0.3, {"weapon": tilt, "hand.L": dict(at=at_mag((0, 0, -0.02)))}),
        (0.5, {"weapon": tilt, "hand.L": dict(at=at_mag(out_drop)),
               "magazine": dict(at=out_drop)}),
        (0.8, {"weapon": tilt, "hand.L": dict(at=at_mag(away)), "magazine": dict(at=away)}),
        (1.15, {"weapon": tilt, "hand.L": dict(at=at_mag(coming)), "magazine": dict(at=coming)}),
        (1.4, {"weapon": dict(tilt, pitch=10), "hand.L": dict(at=at_mag((0, 0, -0.01)))}),
        (1.7, {"weapon": dict(roll=8, pitch=3, at=(-0.01, 0.0, 0.0))}),
        (RELOAD_SECONDS, {}),
    ])
    lowered = {"weapon": dict(pitch=-40, roll=-15, at=(-0.05, -0.05, -0.28))}
    clip("switch", [(0.0, {}), (0.5 * SWITCH_SECONDS, lowered), (SWITCH_SECONDS, {})])
    rig.stack(acts)


def build_weapon(look):
    def build():
        kit.empty_scene()
        rig = kit.Rig("arms_rig", bones(look))
        weapon = kit.Builder("weapon")
        p = Parts(weapon, look)
        receiver(p)
        barrel(p)
        magazine(p)
        stock(p)
        optic(p)
        weapon.finish(rig.obj)
        arms = kit.Builder("arms")
        hands(Parts(arms, look))
        arms.finish(rig.obj)
        clips(rig, look)
        return rig

    return build


MODELS = {f"held_{name}": build_weapon(look) for name, look in WEAPONS}
