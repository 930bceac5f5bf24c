# The folders of src/, bottom first. Each may use only those before it.
set(SPIREFOLD_FLOORS engine framework config assets net ui player battle growth meta screens app)
