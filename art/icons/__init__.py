"""Icons, buttons and the small pictures of the interface."""
