"""The layouts' props: still models with no rig."""

MODELS = {}
