"""Builds every model of the game and writes it as glTF binary into the folder given after
`--` (run by tools/generate_models.sh)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import model_kit  # noqa: E402
import props  # noqa: E402
import soldier  # noqa: E402
import weapons  # noqa: E402

MODELS = {"soldier": soldier.build, **weapons.MODELS, **props.MODELS}


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    out = args[0] if args else "assets/models"
    only = set(args[1:])
    os.makedirs(out, exist_ok=True)
    for name, build in MODELS.items():
        if only and name not in only:
            continue
        build()
        model_kit.export(os.path.join(out, name + ".glb"))
        print(f"generate_models: {name}.glb")


main()
