#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: 2026 The ZOK authors

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r"""
---
module: zok_settings
short_description: Set the settings of the ZOK memory monitor
description:
  - Sets named settings in C(zok.zok), the settings file of the ZOK memory monitor, with
    C(zok-settings) and the rules of the monitor's settings dialog.
  - Every value is checked before anything is written; when one is refused, the file stays as it was
    and the task fails with the message of C(zok-settings).
  - A value is compared as the file would hold it, so C($1E) and C(30), or C(#A0B0C0) and
    C(#a0b0c0), are the same value. The task reports C(changed) exactly when the file's bytes change.
version_added: "2.0.0"
author:
  - The ZOK authors
requirements:
  - C(zok-settings) 2.0 or later (Debian package C(zok-setup)) on the managed host, on its C(PATH)
    or in C(/opt/zok).
extends_documentation_fragment:
  - ansible.builtin.action_common_attributes
attributes:
  check_mode:
    support: full
    details: Runs C(zok-settings set --dry-run), which checks every value and tells what would change.
  diff_mode:
    support: full
    details: The old and new value of each setting that changes, as C(zok-settings show) writes them.
  platform:
    platforms: posix
options:
  settings:
    description:
      - The settings to set, by name (any case), with their values as C(zok-settings set) takes them.
      - Seconds, percent and megabytes as whole numbers (C($) before a hexadecimal one); C(on) or
        C(off), which YAML also reads as true and false; C(off), C(default) or C(wav) for
        C(SoundMode); paths of at most 254 bytes; colours as C(#rrggbb).
      - C(zok-settings --help) names every setting and its values.
    type: dict
    required: true
  file:
    description:
      - The settings file to change.
      - By default the C(zok.zok) beside the installed program, C(/opt/zok/zok.zok) on Debian.
    type: path
  any_version:
    description:
      - Change a file made for another version of the monitor as well. Without it, such a file is
        refused and left as it is.
    type: bool
    default: false
notes:
  - On Windows hosts, the role C(zok.monitor.settings) runs C(zok-settings.exe --json) through
    C(ansible.windows.win_command) instead.
seealso:
  - name: zok-settings(1)
    description: The manual page of the command this module runs.
    link: http://www.zok-monitor.example
"""

EXAMPLES = r"""
- name: The office's monitor settings
  zok.monitor.zok_settings:
    settings:
      MemUpdate: 10
      BackColor: "#102030"
      LogEnabled: on
      LogFile: /var/log/zok.log

- name: A settings file elsewhere, made for another version
  zok.monitor.zok_settings:
    file: /srv/zok/zok.zok
    any_version: true
    settings:
      SoundMode: wav
      WAVFile: /usr/share/sounds/alarm.wav
"""

RETURN = r"""
file:
  description: The settings file, as C(zok-settings) named it.
  returned: success
  type: str
  sample: /opt/zok/zok.zok
version:
  description: The version number of the file's settings record.
  returned: success
  type: int
  sample: 25
changes:
  description: Each setting whose value changed, or would change in check mode, in file order.
  returned: success
  type: list
  elements: dict
  contains:
    name:
      description: The setting's name as the file names it.
      type: str
      sample: MemUpdate
    old:
      description: Its value before.
      type: str
      sample: "90"
    new:
      description: Its value after.
      type: str
      sample: "10"
rc:
  description: The exit status of C(zok-settings); 3 when a value was refused, 4 when the file could
    not be read or written.
  returned: failure
  type: int
  sample: 3
"""

import json

from ansible.module_utils.basic import AnsibleModule
from ansible.module_utils.six import string_types


def value_text(value):
    """The value as zok-settings takes it; YAML's true and false are on and off."""
    if isinstance(value, bool):
        return "on" if value else "off"
    if isinstance(value, string_types):
        return value
    return str(value)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            settings=dict(type="dict", required=True),
            file=dict(type="path"),
            any_version=dict(type="bool", default=False),
        ),
        supports_check_mode=True,
    )
    settings = module.params["settings"]
    if not settings:
        module.fail_json(msg="settings names no setting to set")
    for name, value in settings.items():
        if value is None:
            module.fail_json(msg="the setting %s has no value" % name)

    command = [module.get_bin_path("zok-settings", required=True, opt_dirs=["/opt/zok"])]
    if module.params["file"]:
        command += ["--file", module.params["file"]]
    if module.params["any_version"]:
        command.append("--any-version")
    command += ["set", "--json"]
    if module.check_mode:
        command.append("--dry-run")
    command += ["%s=%s" % (name, value_text(value)) for name, value in settings.items()]

    rc, out, err = module.run_command(command)
    if rc != 0:
        module.fail_json(
            msg=err.strip() or "zok-settings ended with status %d" % rc, rc=rc, stdout=out, stderr=err, cmd=command
        )
    try:
        report = json.loads(out)
    except ValueError as error:
        module.fail_json(msg="zok-settings wrote no JSON report: %s" % error, stdout=out, stderr=err, cmd=command)

    result = dict(
        changed=report["changed"],
        file=report["file"],
        version=report["version"],
        changes=report["changes"],
    )
    if err:
        result["warnings"] = [line for line in err.splitlines() if line]
    if module._diff:
        result["diff"] = dict(
            before_header=report["file"],
            after_header=report["file"],
            before=dict((change["name"], change["old"]) for change in report["changes"]),
            after=dict((change["name"], change["new"]) for change in report["changes"]),
        )
    module.exit_json(**result)


if __name__ == "__main__":
    main()
