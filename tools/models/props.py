"""The layouts' props: still models with no rig, each made at its natural size in metres.
The game stretches a prop's model over the solid's box it stands for, so that what the
player sees is what stops him and his bullets; the layouts' colours reach the materials
named for the side (the paint of a drum, the shade of a bag).

Axes as in model_kit: x across, y along (the game's -z), z up.
"""

import model_kit as kit

PAINT = lambda shade, name: kit.material(f"{kit.SIDE_PREFIX}_{name}", (shade, shade, shade))


def sandbag():
    """One bag as it lies in a wall: stuffed full through the wall's thickness, its ends
    tied off into ears along the wall."""
    kit.empty_scene()
    sack = PAINT(1.0, "sack")
    tie = PAINT(0.7, "tie")
    b = kit.Builder("sandbag")
    # Few faces: a wall holds hundreds of bags, and the smooth shading rounds them.
    b.pillow((0, 0, 0), (0.78, 0.56, 0.34), sack, fullness=0.55, rings=4, segments=8)
    for end in (1, -1):
        b.pillow((0, end * 0.28, 0.0), (0.44, 0.1, 0.2), tie, fullness=0.3, rings=3,
                 segments=6)
    b.finish()


def crate():
    """A wooden crate: planks across every side and the lid with dark gaps between them, a
    frame of boards along its twelve edges and a brace corner to corner on each side."""
    kit.empty_scene()
    planks = PAINT(1.0, "planks")
    frame = PAINT(0.72, "frame")
    gap = kit.material("crate_inside", (0.12, 0.09, 0.06))
    size, board, rows = 1.2, 0.1, 4
    half = 0.5 * size
    b = kit.Builder("crate")
    b.box((0, 0, 0), (size - 0.04,) * 3, gap)
    plank = (size - 2 * board) / rows
    # Four sides: each a face across x or y at its edge, planks laid level.
    for axis, sign in ((0, 1), (0, -1), (1, 1), (1, -1)):
        for r in range(rows):
            z = -half + board + (r + 0.5) * plank
            at = [0.0, 0.0, z]
            at[axis] = sign * (half - 0.02)
            extent = [size - 2 * board, size - 2 * board, plank - 0.025]
            extent[axis] = 0.03
            b.box(tuple(at), tuple(extent), planks)
    for r in range(rows):
        x = -half + board + (r + 0.5) * plank
        b.box((x, 0, half - 0.02), (plank - 0.025, size - 2 * board, 0.03), planks)
    # The twelve edges: four along each axis.
    for axis in range(3):
        for a in (-1, 1):
            for c in (-1, 1):
                at = [0.0, 0.0, 0.0]
                extent = [board, board, board]
                u, v = (axis + 1) % 3, (axis + 2) % 3
                at[u] = a * (half - 0.5 * board + 0.005)
                at[v] = c * (half - 0.5 * board + 0.005)
                extent[axis] = size
                b.box(tuple(at), tuple(extent), frame)
    # A brace corner to corner across each side.
    brace = (2 * (size - 2 * board) ** 2) ** 0.5
    for sign in (1, -1):
        b.box((sign * (half + 0.005), 0, 0), (0.03, brace, board), frame, turn=(sign * 45, 0, 0))
        b.box((0, sign * (half + 0.005), 0), (brace, 0.03, board), frame, turn=(0, sign * 45, 0))
    b.finish()


def barrel():
    """An oil drum: the painted shell with its two rolling hoops and the rims at either end,
    a lid set into the top rim with its filler cap."""
    kit.empty_scene()
    shell = PAINT(1.0, "drum")
    hoop = PAINT(0.68, "hoop")
    lid = PAINT(0.58, "lid")
    cap = kit.material("drum_cap", (0.35, 0.35, 0.33), roughness=0.5, metallic=0.6)
    r, h = 0.29, 0.9
    b = kit.Builder("barrel")
    b.cylinder((0, 0, 0), r, h - 0.02, shell, segments=16)
    for z in (-h / 6, h / 6):
        b.cylinder((0, 0, z), r + 0.012, 0.03, hoop, segments=16)
    for z in (-0.5 * h + 0.015, 0.5 * h - 0.015):
        b.cylinder((0, 0, z), r + 0.006, 0.03, hoop, segments=16)
    b.cylinder((0, 0, 0.5 * h - 0.012), r - 0.02, 0.012, lid, segments=16)
    b.cylinder((0.15, 0.05, 0.5 * h), 0.035, 0.025, cap, segments=8)
    b.cylinder((-0.17, -0.02, 0.5 * h - 0.004), 0.02, 0.015, cap, segments=6)
    b.finish()


def fence_post():
    """A steel post of a fence: a square tube on a foot plate, capped, with a bolted clamp
    where the rail runs along the top."""
    kit.empty_scene()
    steel = PAINT(1.0, "post")
    plate = PAINT(0.7, "plate")
    b = kit.Builder("fence_post")
    b.box((0, 0, 0.0), (0.1, 0.1, 3.0), steel)
    b.box((0, 0, -1.47), (0.22, 0.22, 0.06), plate)
    b.box((0, 0, 1.52), (0.13, 0.13, 0.04), plate)
    b.box((0, 0, 1.38), (0.14, 0.16, 0.12), plate)
    for x in (-0.07, 0.07):
        b.cylinder((x, 0, 1.38), 0.015, 0.03, plate, turn=(0, 90, 0), segments=6)
    b.finish()


def wreck():
    """A burnt-out car: a rusted shell on three scorched wheels (the fourth gone, the hub
    on the ground), the roof caved in over empty window frames, soot over the bonnet."""
    kit.empty_scene()
    rust = PAINT(1.0, "body")
    scorched = PAINT(0.55, "scorched")
    soot = kit.material("soot", (0.05, 0.045, 0.04))
    rubber = kit.material("burnt_rubber", (0.07, 0.065, 0.06))
    hub = kit.material("hub", (0.3, 0.27, 0.24), roughness=0.6, metallic=0.5)
    inside = kit.material("cabin_inside", (0.09, 0.08, 0.07))
    b = kit.Builder("wreck")
    # The shell, sitting low on one side where the wheel is gone.
    b.box((0, 0, 0.62), (1.9, 4.3, 0.55), rust, turn=(0, -2.5, 0))
    b.box((0, 1.55, 0.96), (1.8, 1.15, 0.16), rust, turn=(-5, -2.5, 0))  # the bonnet
    b.box((0, -1.75, 0.95), (1.8, 0.8, 0.14), rust, turn=(4, -2.5, 0))  # the boot lid
    b.box((0, 1.6, 1.05), (1.3, 0.8, 0.02), soot, turn=(-5, -2.5, 0))
    b.box((0, 2.16, 0.6), (1.86, 0.05, 0.3), scorched)  # the bumper
    b.box((0, -2.16, 0.6), (1.86, 0.05, 0.3), scorched)
    # The cabin: its insides dark behind the pillars, the roof caved in.
    b.box((0, -0.15, 1.12), (1.62, 1.9, 0.36), inside, turn=(0, -2.5, 0))
    for x in (-0.8, 0.8):
        for y, lean in ((0.75, -28), (-1.05, 22), (-0.15, 0)):
            b.box((x, y, 1.14), (0.08, 0.08, 0.44), rust, turn=(lean, 0, 0))
    b.box((0.05, -0.15, 1.38), (1.68, 1.75, 0.08), rust, turn=(3, -6, 0))
    b.box((0.3, -0.2, 1.43), (0.7, 0.8, 0.03), soot, turn=(3, -6, 0))
    # Three wheels on their tyres' remains; the front left lies as a bare hub.
    for x, y in ((0.88, 1.35), (0.88, -1.35), (-0.88, -1.35)):
        b.cylinder((x, y, 0.34), 0.34, 0.22, rubber, turn=(0, 90, 0), segments=12)
        b.cylinder((x * 1.07, y, 0.34), 0.2, 0.03, hub, turn=(0, 90, 0), segments=10)
    b.cylinder((-0.75, 1.35, 0.1), 0.2, 0.08, hub, turn=(0, 90, 0), segments=10)
    b.finish()


MODELS = {
    "sandbag": sandbag,
    "crate": crate,
    "barrel": barrel,
    "fence_post": fence_post,
    "wreck": wreck,
}
